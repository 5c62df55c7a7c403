// A native modal file dialog for the wizard's pages.
#pragma once

#include <QList>
#include <QQuickItem>
#include <QStringList>
#include <QUrl>

// A page sets the folder, title, filters and mode, calls open(), and reads the result when
// accepted() arrives. The two result properties have no WRITE, so QML cannot assign them; their
// setters are private and serve onAccept().
class QMLFileDialog : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QUrl fileUrl READ fileUrl NOTIFY fileUrlChanged)
    Q_PROPERTY(QList<QUrl> fileUrls READ fileUrls NOTIFY fileUrlsChanged)
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QStringList nameFilters READ nameFilters WRITE setNameFilters NOTIFY nameFiltersChanged)
    Q_PROPERTY(bool selectMultiple READ selectMultiple WRITE setSelectMultiple NOTIFY selectMultipleChanged)
    Q_PROPERTY(bool selectFolder READ selectFolder WRITE setSelectFolder NOTIFY selectFolderChanged)
public:
    explicit QMLFileDialog(QQuickItem* parent = nullptr);

    QUrl fileUrl() const { return m_fileUrl; }
    QList<QUrl> fileUrls() const { return m_fileUrls; }
    QUrl folder() const { return m_folder; }
    void setFolder(const QUrl& v);
    QString title() const { return m_title; }
    void setTitle(const QString& v);
    QStringList nameFilters() const { return m_nameFilters; }
    void setNameFilters(const QStringList& v);
    bool selectMultiple() const { return m_selectMultiple; }
    void setSelectMultiple(bool v);
    bool selectFolder() const { return m_selectFolder; }
    void setSelectFolder(bool v);

    // Blocks the caller until the user closes the dialog; by then the slot for the outcome has
    // run.
    Q_INVOKABLE void open();

signals:
    void fileUrlChanged();
    void fileUrlsChanged();
    void folderChanged();
    void titleChanged();
    void nameFiltersChanged();
    void selectMultipleChanged();
    void selectFolderChanged();
    void accepted();
    void rejected();

protected slots:
    // open() connects pointers to these virtual methods, so an override is called in their place.
    // The base versions find the dialog through sender() and do nothing when called outside its
    // signal.
    virtual void onAccept();
    virtual void onReject();

private:
    void setFileUrl(const QUrl& v);
    void setFileUrls(const QList<QUrl>& v);

    // Empty before the first pick and also after a pick of several files; m_fileUrls tells the two
    // cases apart.
    QUrl m_fileUrl;
    QList<QUrl> m_fileUrls;
    QUrl m_folder;
    QString m_title;
    QStringList m_nameFilters;
    // Has no effect while m_selectFolder is true.
    bool m_selectMultiple = false;
    bool m_selectFolder = false;
};
