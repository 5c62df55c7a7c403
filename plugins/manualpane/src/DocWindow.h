#pragma once

#include "ZeltoContextHelp.h"

#include <DeviceRoster/DeviceInfo.h>
#include <Tunables/ITunables.h>

#include <QList>
#include <QLocale>
#include <QMap>
#include <QSharedPointer>
#include <QUrl>

class QComboBox;
class QTextBrowser;
class QTranslator;

// The documentation of the feature that is current in a feature tree, as one
// page in the language the user picks, with sample code and a help link. It
// remembers the current feature of every device.
class DocWindow : public ZeltoContextHelp
{
    Q_OBJECT
public:
    struct LanguageFile
    {
        QString fileName;
        QString code;
        QLocale::Language language = QLocale::AnyLanguage;
        QString displayName;
        bool operator<(const LanguageFile& other) const;
    };

    DocWindow(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DocWindow() override;

    void loadTranslation(const QString& file);
    void setLanguage(const QString& code);

    // Lines of the camera programming interface that write (flag 1) and read
    // (flag 2) the parameter; GetSampleCode picks what the parameter allows.
    static QString GetSampleCode(const QSharedPointer<Tunables::IParameter>& parameter);
    static QString GetSampleCodeEx(const QSharedPointer<Tunables::IParameter>& parameter, unsigned int flags);

    QTextBrowser* browser() const { return m_browser; }
    QComboBox* languageBox() const { return m_languageBox; }

public slots:
    void onCurrentChanged(QSharedPointer<Tunables::IParameter> ptrCurrentNode);
    void onNewText(QString str);
    void onAnchorClicked(QUrl link);
    void onDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr camera);
    void onDeviceClosed(Plugin::DeviceRoster::BaseInfoPtr info);
    void onLanguageChanged(int index);

private:
    QString buildPage(const QSharedPointer<Tunables::IParameter>& parameter) const;
    // The shown feature changed its value: the sample code shows the new one.
    void onShownParameterDataChanged();

    QTextBrowser* m_browser = nullptr;
    QString m_modelName;
    QComboBox* m_languageBox = nullptr;
    QSharedPointer<Tunables::IParameter> m_currentParameter;
    QTranslator* m_translator = nullptr;
    QList<LanguageFile> m_languageFiles;
    QMap<Plugin::DeviceRoster::BaseInfoPtr, QSharedPointer<Tunables::IParameter>> m_parameterPerDevice;
    Plugin::DeviceRoster::BaseInfoPtr m_currentDevice;
    QMetaObject::Connection m_dataChangedConnection;
};
