/*
 * Declares three option pages of one shape: widget() gives the page's widget, apply() takes over
 * the user's choice, and cleanup() is empty. CZeltoscopeApp creates them without a parent, adds
 * them to the option service in postInitialize() and deletes them itself. The camera page also
 * reports back through a signal, which the application object turns into a rescan.
 */
#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <Devicepicker/IDeviceSelectorService.h>
#include <Hubrix/IOptionPage.h>

#include <QPointer>
#include <QSharedPointer>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace Plugin {
namespace Zeltoscope {
namespace Internal {

// Short or verbose device tool tips; online or offline documentation.
class ZELTOSCOPE_EXPORT CGeneralOptionPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    // deviceSelector may be null: CZeltoscopeApp passes a null pointer when it has no initializer
    // to ask.
    CGeneralOptionPage(QSharedPointer<Plugin::Devicepicker::IDeviceSelectorService> deviceSelector, QObject* parent);
    QWidget* widget() override;
    void apply() override;
    void cleanup() override {}

    // The control pointers start as null, so this and the accessor below can return null.
    QCheckBox* toolTipCheckBox() const { return m_toolTipBox; }
    QCheckBox* onlineHelpCheckBox() const { return m_onlineHelpBox; }

private:
    // A QPointer, because a parent may delete the widget: it then reads null, whereas the raw
    // control pointers below would keep their old values.
    QPointer<QWidget> m_widget;
    QGridLayout* m_layout = nullptr;
    QCheckBox* m_toolTipBox = nullptr;
    QCheckBox* m_onlineHelpBox = nullptr;
    QSharedPointer<Plugin::Devicepicker::IDeviceSelectorService> m_deviceSelector;
};

// The user-interface language of the next start.
class ZELTOSCOPE_EXPORT CLanguageOptionPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    explicit CLanguageOptionPage(QObject* parent = nullptr);
    QWidget* widget() override;
    void apply() override;
    void cleanup() override {}

    QRadioButton* button(const QString& languageId) const;

private:
    QPointer<QWidget> m_widget;
    QRadioButton* m_chinese = nullptr;
    QRadioButton* m_english = nullptr;
    QRadioButton* m_japanese = nullptr;
    QRadioButton* m_korean = nullptr;
};

// The number of emulated cameras: the setting, the environment of this
// process and one rescan on apply.
class ZELTOSCOPE_EXPORT CMirroxOptionsPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    explicit CMirroxOptionsPage(QObject* parent = nullptr);
    QWidget* widget() override;
    void apply() override;
    void cleanup() override {}

    QSpinBox* spinBox() const { return m_spinBox; }

signals:
    // CZeltoscopeApp::forceRefreshEnumeration() answers this signal and reads the new count from
    // the environment variable ZELTO_MIRROX, so the variable has to be set before the signal is
    // emitted.
    void requestEnumeration();

private:
    QPointer<QWidget> m_widget;
    QSpinBox* m_spinBox = nullptr;
    int m_count = 0;
};

} // namespace Internal
} // namespace Zeltoscope
} // namespace Plugin
