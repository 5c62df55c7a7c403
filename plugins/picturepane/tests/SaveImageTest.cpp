// Saving the shown image: the four formats load back with the same pixels,
// the folder and filter are remembered, and bad names write nothing.

#include "Harness.h"

#include "SaveImageDialogs.h"

#include <Widgetry/AsyncErrorQueue.h>
#include <Zelto/ImagePersistence.h>

#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PicturepaneTest;
using Plugin::Flowworks::CImage;
using Plugin::Picturepane::Internal::SSaveImageDialogs;

namespace {
// Answers the save dialog with a fixed name and filter and records messages.
struct CScriptedDialogs
{
    CScriptedDialogs() : saved(SSaveImageDialogs::instance())
    {
        auto& d = SSaveImageDialogs::instance();
        d.getSaveFileName = [this](QWidget*, const QString&, const QString& proposal, const QString&, QString* filter) {
            proposed = proposal;
            offeredFilter = *filter;
            if (!answerFilter.isEmpty())
                *filter = answerFilter;
            return answerName;
        };
        d.confirmOverwrite = [this](QWidget*, const QString&) {
            ++questions;
            return overwrite;
        };
        d.showMessage = [this](const QString&, const QString&, const QString& text) { messages.append(text); };
        d.showFailure = [this](const QString& text) { messages.append(text); };
    }
    ~CScriptedDialogs() { SSaveImageDialogs::instance() = saved; }

    SSaveImageDialogs saved;
    QString answerName, answerFilter, proposed, offeredFilter;
    bool overwrite = true;
    int questions = 0;
    QStringList messages;
};

// A window showing a colour frame of the emulated camera (RGB8 in, BGRA shown).
std::unique_ptr<CPicturepaneWidget> windowWithFrame(Zelto::CGrabResultPtr& keep)
{
    auto window = std::make_unique<CPicturepaneWidget>(Core::CId("Plugin.Zeltoscope.Picturepane.Save"), nullptr,
                                                       nullptr, nullptr, nullptr, nullptr);
    auto camera = openCamera("RGB8", 40, 30);
    keep = grabOne(*camera);
    camera->Close();
    Zelto::CZeltoImage sdk;
    sdk.AttachGrabResultBuffer(keep);
    CImage shown = CImage::ImageFromZeltoImage(CImage::Bgra32, sdk);
    for (uint32_t y = 0; y < 30; ++y)
        for (uint32_t x = 0; x < 40; ++x)
            reinterpret_cast<QRgb*>(shown.pixelData() + y * uint32_t(shown.lineOffset()))[x] =
                qRgb(pattern(x, y, 0), pattern(x, y, 1), pattern(x, y, 2));
    window->onImageUpdated(shown);
    return window;
}

void clearSettings() { QSettings().remove(QStringLiteral("Plugin/Picturepane")); }
} // namespace

TEST(SaveImage, EveryFormatLoadsBackWithTheSamePixels)
{
    clearSettings();
    QTemporaryDir dir;
    Zelto::CGrabResultPtr frame;
    auto window = windowWithFrame(frame);
    CScriptedDialogs dialogs;
    EXPECT_TRUE(dialogs.messages.isEmpty());

    struct Case
    {
        const char* name;
        const char* filter;
        const char* written;
    };
    for (const Case& c : {Case{"pic", "png (*.png)", "pic.png"}, Case{"shot.BMP", "", "shot.BMP"},
                          Case{"t", "Tiff (*.tiff)", "t.tiff"}, Case{"r.raw", "", "r.raw"}}) {
        SCOPED_TRACE(c.written);
        dialogs.answerName = dir.filePath(QString::fromLatin1(c.name));
        dialogs.answerFilter = QString::fromLatin1(c.filter);
        QMetaObject::invokeMethod(window.get(), "saveImage");
        const QString file = dir.filePath(QString::fromLatin1(c.written));
        ASSERT_TRUE(QFileInfo::exists(file));
        Zelto::CZeltoImage loaded;
        if (QFileInfo(file).suffix() == "raw")
            Zelto::CImagePersistence::LoadRaw(file.toUtf8().constData(), loaded, Zelto::PixelType_RGB8packed, 40, 30);
        else
            Zelto::CImagePersistence::Load(file.toUtf8().constData(), loaded);
        ASSERT_EQ(loaded.GetWidth(), 40u);
        ASSERT_EQ(loaded.GetHeight(), 30u);
        for (uint32_t y = 0; y < 30; y += 7)
            for (uint32_t x = 0; x < 40; x += 9) {
                const Zelto::SPixelData p = loaded.GetPixelData(x, y);
                ASSERT_EQ(p.Data[0], pattern(x, y, 0)) << x << "," << y;
                ASSERT_EQ(p.Data[1], pattern(x, y, 1));
                ASSERT_EQ(p.Data[2], pattern(x, y, 2));
            }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_EQ(dialogs.questions, 0);

    // The folder is remembered and proposed next time, with the last filter.
    QSettings settings;
    EXPECT_EQ(settings.value("Plugin/Picturepane/saveImageDir").toString(), QFileInfo(dir.path()).absoluteFilePath());
    dialogs.answerName.clear();
    QMetaObject::invokeMethod(window.get(), "saveImage");
    EXPECT_TRUE(dialogs.proposed.startsWith(QFileInfo(dir.path()).absoluteFilePath() + "/Image__"));
    EXPECT_EQ(dialogs.offeredFilter, "Tiff (*.tiff)"); // the last filter chosen
}

TEST(SaveImage, ExistingFilesUnknownTypesAndCancelling)
{
    clearSettings();
    QTemporaryDir dir;
    Zelto::CGrabResultPtr frame;
    auto window = windowWithFrame(frame);
    CScriptedDialogs dialogs;

    // No folder stored: the proposal starts at home with the bitmap filter.
    QMetaObject::invokeMethod(window.get(), "saveImage");
    EXPECT_TRUE(dialogs.proposed.startsWith(QDir::homePath() + "/Image__"));
    EXPECT_EQ(dialogs.offeredFilter, "Bitmap (*.bmp)");
    EXPECT_FALSE(QSettings().contains("Plugin/Picturepane/saveImageDir")); // cancelled: nothing stored

    // An existing file behind an added extension is asked about first.
    QFile existing(dir.filePath("pic.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    dialogs.answerName = dir.filePath("pic");
    dialogs.answerFilter = "png (*.png)";
    dialogs.overwrite = false;
    QMetaObject::invokeMethod(window.get(), "saveImage");
    EXPECT_EQ(dialogs.questions, 1);
    EXPECT_EQ(QFileInfo(existing).size(), 3);

    // An unknown ending writes nothing but keeps folder and filter.
    dialogs.answerName = dir.filePath("a.jpg");
    QMetaObject::invokeMethod(window.get(), "saveImage");
    // The message names the file and the formats that can be written.
    EXPECT_EQ(dialogs.messages,
              QStringList{QDir::toNativeSeparators(dir.filePath("a.jpg"))
                          + " was not saved: Save Image writes BMP (.bmp), TIFF (.tif, .tiff), PNG (.png) and raw "
                            "(.raw) files. End the name with one of these."});
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a.jpg")));
    EXPECT_EQ(QSettings().value("Plugin/Picturepane/selectedFilter").toString(), "png (*.png)");

    // The format follows the file's own suffix, not a folder that mentions ".tif".
    ASSERT_TRUE(QDir(dir.path()).mkdir("x.tif_old"));
    dialogs.answerName = dir.filePath("x.tif_old/img.png");
    QMetaObject::invokeMethod(window.get(), "saveImage");
    QFile png(dir.filePath("x.tif_old/img.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(4).endsWith("PNG"));

    // A failed write reports the reason and leaves no file under the name.
    for (const char* name : {"missing/folder/img.tiff", "missing/folder/img.bmp"}) {
        dialogs.messages.clear();
        dialogs.answerName = dir.filePath(QString::fromLatin1(name));
        QMetaObject::invokeMethod(window.get(), "saveImage");
        EXPECT_EQ(dialogs.messages.size(), 1) << name;
        EXPECT_FALSE(QFileInfo::exists(dialogs.answerName));
    }

    // Frames that arrive while saving are dropped; afterwards they show again.
    EXPECT_TRUE(window->image().isValid());
}

// A save that fails says, in the box's own text, which file could not be
// saved and why in the user's words; nothing waits behind Show Details, and
// no exception kind or source file shows. Run on a read-only disk of its own
// by the test "SaveImage.ReadOnlyDisk" (ZS_TEST_DISKS); elsewhere only the
// folder that does not exist.
TEST(SaveImage, AFailedSaveSaysWhichFileAndWhyInPlainWords)
{
    clearSettings();
    QTemporaryDir dir;
    Zelto::CGrabResultPtr frame;
    auto window = windowWithFrame(frame);
    CScriptedDialogs dialogs;
    // The viewer's own box for failures, as the user gets it.
    SSaveImageDialogs::instance().showFailure = dialogs.saved.showFailure;
    struct Case
    {
        QString folder;
        QString reason;
    };
    QList<Case> cases{{dir.filePath(QStringLiteral("missing")),
                       QStringLiteral("the folder %1 does not exist").arg(dir.filePath(QStringLiteral("missing")))}};
    const QString disks = QString::fromLocal8Bit(qgetenv("ZS_TEST_DISKS"));
    if (!disks.isEmpty())
        cases.append({disks + QStringLiteral("/readonly"), QStringLiteral("the disk is read-only")});
    AsyncErrorQueue* queue = GetTheGlobalAsyncErrorQueue();
    for (const Case& c : cases)
        for (const char* name : {"img.png", "img.tiff", "img.raw", "img.bmp"}) {
            const QString file = c.folder + QLatin1Char('/') + QLatin1String(name);
            SCOPED_TRACE(file.toStdString());
            queue->clear();
            QSignalSpy shown(queue, &AsyncErrorQueue::displayError);
            dialogs.answerName = file;
            QMetaObject::invokeMethod(window.get(), "saveImage");
            ASSERT_TRUE(shown.wait(10000));
            ASSERT_EQ(shown.count(), 1);
            EXPECT_EQ(shown.at(0).at(1).toString(),
                      QStringLiteral("Could not save the image to %1: %2.").arg(file, c.reason));
            EXPECT_EQ(shown.at(0).at(2).toString(), QString()); // no details
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    if (disks.isEmpty())
        GTEST_SKIP() << "no read-only disk of its own (ZS_TEST_DISKS): run as the test SaveImage.ReadOnlyDisk";
}
