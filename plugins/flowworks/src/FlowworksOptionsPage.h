#pragma once

#include <Hubrix/IOptionPage.h>

#include <QPointer>
#include <QWidget>

class QCheckBox;

namespace Plugin {
namespace Flowworks {
namespace Internal {

// The General options page with "Display partial or corrupt images".
class CFlowworksOptionsPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    explicit CFlowworksOptionsPage(QObject* parent = nullptr);
    ~CFlowworksOptionsPage() override;

    QWidget* widget() override;
    void apply() override;
    void cleanup() override;

Q_SIGNALS:
    void showFailedBuffersChanged(bool showFailedBuffers);

private:
    QPointer<QWidget> m_widget;
    QCheckBox* m_checkBox = nullptr;
    bool m_showFailedBuffers = true;
};

} // namespace Internal
} // namespace Flowworks
} // namespace Plugin
