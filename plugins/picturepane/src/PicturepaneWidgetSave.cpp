// Saving the shown image of an image window.

#include "PicturepaneWidget.h"
#include "SaveImageDialogs.h"

#include "Picturepane/PicturepaneConstants.h"

#include <Diarist/FailureText.h>
#include <Widgetry/ErrorHandling.h>
#include <Zelto/ImagePersistence.h>
#include <Zelto/PixelType.h>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QRegExp>
#include <QSaveFile>
#include <QSettings>
#include <QStorageInfo>

namespace Plugin {
namespace Picturepane {
namespace Internal {

using Plugin::Flowworks::CImage;

namespace {
QString defaultSaveFileName(QWidget* parent, const QString& caption, const QString& name, const QString& filters,
                            QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, name, filters, selectedFilter, QFileDialog::Options());
}

bool defaultConfirmOverwrite(QWidget* parent, const QString& fileName)
{
    QMessageBox box(parent);
    box.setWindowTitle(CPicturepaneWidget::tr("File exists"));
    box.setText(CPicturepaneWidget::tr("The file %1 already exists.\nDo you want to overwrite it?").arg(fileName));
    box.setIconPixmap(QPixmap(QStringLiteral(":/widgetry/Resources/Warning_32_black.png")));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, or closing the box, counts as No and keeps the existing file, although Enter answers
    // Yes.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void defaultShowMessage(const QString& title, const QString& header, const QString& text)
{
    showWarningMessage(title, header, text, nullptr);
}

void defaultShowFailure(const QString& text)
{
    showCriticalMessage(CPicturepaneWidget::tr("Error"), CPicturepaneWidget::tr("Save Image"), text, nullptr);
}

// Why a file could not be written, in the user's words: what the folder's
// disk tells (it is gone, read-only, not ours to write, full), else the
// writer's own reason.
QString saveFailureReason(const QString& fileName, QString reason)
{
    const QFileInfo folder(QFileInfo(fileName).absolutePath());
    const QString folderName = QDir::toNativeSeparators(folder.filePath());
    // The checks run from the broadest cause to the narrowest. A missing folder comes first
    // because the later questions make no sense without one, and a read-only disk comes before the
    // folder's permission because it would make the folder unwritable too.
    if (!folder.isDir())
        return CPicturepaneWidget::tr("the folder %1 does not exist").arg(folderName);
    const QStorageInfo disk(folder.filePath());
    if (disk.isValid() && disk.isReadOnly())
        return CPicturepaneWidget::tr("the disk is read-only");
    if (!folder.isWritable())
        return CPicturepaneWidget::tr("you have no permission to write to the folder %1").arg(folderName);
    if (disk.isValid() && disk.bytesAvailable() == 0)
        return CPicturepaneWidget::tr("the disk is full");
    reason = reason.trimmed();
    // saveFailure puts a full stop after the reason, so "Access denied." loses its own here and
    // the message does not end in two.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return reason;
}

QString saveFailure(const QString& fileName, const QString& reason)
{
    // Both values go into one arg() call, which replaces the markers in a single pass, so a "%2"
    // within the file name is left as it is.
    return CPicturepaneWidget::tr("Could not save the image to %1: %2.")
        .arg(QDir::toNativeSeparators(fileName), saveFailureReason(fileName, reason));
}

// The file formats by the name's own suffix.
enum class EFileKind
{
    Bmp,
    Tiff,
    Png,
    Raw,
    Unsupported
};

EFileKind fileKind(const QString& fileName)
{
    // Only the part after the last dot counts, in lower case: "Shot.TIFF" is Tiff and "a.b.png" is
    // Png. A name without a dot has an empty suffix and ends as Unsupported.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return EFileKind::Bmp;
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return EFileKind::Tiff;
    if (suffix == QLatin1String("png"))
        return EFileKind::Png;
    if (suffix == QLatin1String("raw"))
        return EFileKind::Raw;
    return EFileKind::Unsupported;
}
} // namespace

SSaveImageDialogs& SSaveImageDialogs::instance()
{
    // Built at the first call and shared from then on by saveImage and writeImage.
    static SSaveImageDialogs dialogs{defaultSaveFileName, defaultConfirmOverwrite, defaultShowMessage,
                                     defaultShowFailure};
    return dialogs;
}

void CPicturepaneWidget::saveImage()
{
    CImage copy;
    {
        // The image is taken under the lock and kept in a local, because the dialogs below run
        // their own event loops and m_image may be replaced while they are open. m_saving is
        // raised under the same lock, so no other holder of the lock sees the one without the
        // other.
        QMutexLocker locker(&m_imageLock);
        copy = m_image;
        m_saving = true;
    }
    // Each return path below has to call this, or m_saving would stay true after the save has
    // ended.
    const auto done = [this] {
        QMutexLocker locker(&m_imageLock);
        m_saving = false;
    };
    if (!copy.isValid()) {
        done();
        return;
    }
    SSaveImageDialogs& dialogs = SSaveImageDialogs::instance();
    QSettings settings;
    settings.beginGroup(QLatin1String(Constants::CPICTUREPANE_SETTINGS_GROUP));
    QString folder = settings.value(QLatin1String(Constants::CPICTUREPANE_SETTINGS_SAVEIMAGEDIR)).toString();
    // The stored folder may never have been set or may have been deleted since; the home directory
    // then takes its place.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The proposal carries the time to the second but no suffix; the suffix comes from the user or
    // from the chosen filter.
    const QString proposed = folder + QStringLiteral("/Image")
        + QDateTime::currentDateTime().toString(QStringLiteral("__yyyy-MM-dd__hh-mm-ss"));
    QString selectedFilter = settings.value(QLatin1String(Constants::CPICTUREPANE_SETTINGS_SELECTEDFILTER)).toString();
    if (selectedFilter.isEmpty())
        selectedFilter = QStringLiteral("Bitmap (*.bmp)");
    QString name = dialogs.getSaveFileName(this, tr("Save Image"), proposed,
                                           QStringLiteral("Bitmap (*.bmp);;Tiff (*.tiff);;png (*.png);;raw (*.raw)"),
                                           &selectedFilter);
    if (name.isEmpty()) {
        done();
        return;
    }
    // The expression takes the suffix out of the filter text: "Tiff (*.tiff)" gives ".tiff", so
    // "scan" becomes "scan.tiff".
    if (QFileInfo(name).suffix().isEmpty()) {
        QRegExp extension(QStringLiteral("\\(\\*(\\.[^\\*]*)\\)"), Qt::CaseSensitive);
        if (extension.indexIn(selectedFilter) >= 0)
            name += extension.cap(1);
        // The file dialog could ask only about the name as typed. With the suffix added it is
        // another file, so the question is put again for that one.
        if (QFileInfo::exists(name) && !dialogs.confirmOverwrite(this, name)) {
            done();
            return;
        }
    }
    // Stored before writing, so the next dialog opens with this folder and filter even when the
    // write fails; a cancelled dialog changes neither.
    settings.setValue(QLatin1String(Constants::CPICTUREPANE_SETTINGS_SELECTEDFILTER), selectedFilter);
    settings.setValue(QLatin1String(Constants::CPICTUREPANE_SETTINGS_SAVEIMAGEDIR), QFileInfo(name).absolutePath());
    settings.sync();
    // Nothing may leave this block as an exception: done() would be skipped and m_saving would
    // stay set.
    try {
        writeImage(copy, name);
    } catch (...) { // the SDK's GenICam exceptions included
        dialogs.showFailure(saveFailure(name, Core::Logging::caughtFailureText("saveImage")));
    }
    done();
}

// Bitmaps go through Qt and the other formats through the SDK. Bitmap failures are reported here,
// while an exception from the SDK travels up to saveImage, which reports it.
void CPicturepaneWidget::writeImage(const CImage& image, const QString& fileName)
{
    SSaveImageDialogs& dialogs = SSaveImageDialogs::instance();
    const EFileKind kind = fileKind(fileName);
    if (kind == EFileKind::Bmp) {
        // Written beside the target and renamed over it when complete, as the
        // SDK writes its formats: a failed save leaves no partial file.
        QSaveFile file(fileName);
        // The chain stops at the first step that fails, so commit() is not reached after an
        // incomplete write and the target keeps its old content.
        const bool saved = file.open(QIODevice::WriteOnly) && image.qImage().save(&file, "BMP", -1) && file.commit();
        if (!saved)
            dialogs.showFailure(saveFailure(fileName, file.errorString()));
        return;
    }
    Zelto::EImageFileFormat format = Zelto::ImageFileFormat_Raw;
    switch (kind) {
    case EFileKind::Tiff:
        format = Zelto::ImageFileFormat_Tiff;
        break;
    case EFileKind::Png:
        format = Zelto::ImageFileFormat_Png;
        break;
    case EFileKind::Raw:
        format = Zelto::ImageFileFormat_Raw;
        break;
    // Bmp has returned above, so this case is reached for Unsupported alone.
    default:
        dialogs.showMessage(tr("Warning"), tr("Save Image"),
                            tr("%1 was not saved: Save Image writes BMP (.bmp), TIFF (.tif, .tiff), PNG (.png) and "
                               "raw (.raw) files. End the name with one of these.")
                                .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // The local keeps the SDK image alive while Save reads from its buffer.
    const Zelto::CZeltoImage sdk = image.zeltoImage();
    // The size is computed with the horizontal padding, and the same padding is passed to Save, so
    // both agree on the length of a row.
    const size_t size =
        Zelto::ComputeBufferSize(sdk.GetPixelType(), sdk.GetWidth(), sdk.GetHeight(), sdk.GetPaddingX());
    // The temporary UTF-8 array lives until the end of this whole statement, so its character
    // pointer stays valid during the call.
    Zelto::CImagePersistence::Save(format, fileName.toUtf8().constData(), sdk.GetBuffer(), size, sdk.GetPixelType(),
                                   sdk.GetWidth(), sdk.GetHeight(), sdk.GetPaddingX(), sdk.GetOrientation(), nullptr);
}

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin
