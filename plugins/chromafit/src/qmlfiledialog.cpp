/*
 * Runs a modal Qt file dialog from settings held as properties. The setters store a value and
 * notify when it differs. open() copies the settings into a new dialog, so a change made while the
 * dialog is up does not reach it. On acceptance the picks are turned into URLs and stored before
 * accepted() goes out; a rejected dialog leaves the earlier result in place.
 */
#include "qmlfiledialog.h"

#include <QFileDialog>

QMLFileDialog::QMLFileDialog(QQuickItem* parent) : QQuickItem(parent) {}

void QMLFileDialog::setFolder(const QUrl& v)
{
    if (m_folder == v)
        return;
    m_folder = v;
    emit folderChanged();
}

void QMLFileDialog::setTitle(const QString& v)
{
    if (m_title == v)
        return;
    m_title = v;
    emit titleChanged();
}

void QMLFileDialog::setNameFilters(const QStringList& v)
{
    if (m_nameFilters == v)
        return;
    m_nameFilters = v;
    emit nameFiltersChanged();
}

void QMLFileDialog::setSelectMultiple(bool v)
{
    if (m_selectMultiple == v)
        return;
    m_selectMultiple = v;
    emit selectMultipleChanged();
}

void QMLFileDialog::setSelectFolder(bool v)
{
    if (m_selectFolder == v)
        return;
    m_selectFolder = v;
    emit selectFolderChanged();
}

void QMLFileDialog::setFileUrl(const QUrl& v)
{
    if (m_fileUrl == v)
        return;
    m_fileUrl = v;
    emit fileUrlChanged();
}

void QMLFileDialog::setFileUrls(const QList<QUrl>& v)
{
    if (m_fileUrls == v)
        return;
    m_fileUrls = v;
    emit fileUrlsChanged();
}

void QMLFileDialog::open()
{
    QFileDialog* dialog = new QFileDialog(nullptr, QString(), QString(), QString());
    // Folder mode wins over selectMultiple: with both set, the dialog picks one directory.
    if (m_selectFolder) {
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog->setFileMode(m_selectMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    }
    dialog->setWindowTitle(m_title);
    dialog->setDirectoryUrl(m_folder);
    dialog->setNameFilters(m_nameFilters);
    connect(dialog, &QFileDialog::accepted, this, &QMLFileDialog::onAccept);
    connect(dialog, &QFileDialog::rejected, this, &QMLFileDialog::onReject);
    // exec() runs its own event loop and the two slots are called before it returns, so they can
    // still read the dialog through sender(). Deleting it any earlier would break them.
    dialog->exec();
    delete dialog;
}

void QMLFileDialog::onAccept()
{
    auto* dialog = qobject_cast<QFileDialog*>(sender());
    if (!dialog)
        return;
    QList<QUrl> urls;
    // The path as it is: a name may hold what an address would read as an
    // escape ("%20"), a fragment ("#") or a query ("?"). The pages decode
    // the address text back to the same path.
    for (const QString& file : dialog->selectedFiles()) {
        QUrl url;
        url.setPath(file, QUrl::DecodedMode);
        urls << url;
    }
    if (!urls.isEmpty()) {
        // fileUrl carries a pick when there is exactly one. With three files it becomes empty and
        // the page has to read fileUrls.
        setFileUrl(urls.size() == 1 ? urls.first() : QUrl());
        setFileUrls(urls);
    }
    emit accepted();
}

void QMLFileDialog::onReject()
{
    if (qobject_cast<QFileDialog*>(sender()))
        emit rejected();
}
