#pragma once

#include "Tapedeck/RecordingOptions.h"

#include <QSharedPointer>
#include <QWidget>

class QButtonGroup;

namespace Plugin {
namespace Support {
class ISupportService;
}
namespace Tapedeck {
namespace Internal {
class Ui_CTapedeckView;
}

// The Recording Settings pane: shows the active camera's recording options
// and writes every change into them at once. Disabled while the options are
// locked by a running recording.
class CTapedeckView : public QWidget
{
    Q_OBJECT
public:
    explicit CTapedeckView(QWidget* parent = nullptr);
    ~CTapedeckView() override;
    // The height of the first row of groups at the pane's width: the pane
    // opens that high.
    QSize sizeHint() const override;

    QSharedPointer<CRecordingOptions> getRecordingOptions() const { return m_options; }
    void injectSupportService(QSharedPointer<Plugin::Support::ISupportService> service);
    // The form (for tests).
    Internal::Ui_CTapedeckView* ui() const { return m_ui; }

public slots:
    void setRecordingOptions(QSharedPointer<Plugin::Tapedeck::CRecordingOptions> ptrRecordingOptions);

private slots:
    void onVideoActivated(bool checked);
    void onImagesActivated(bool checked);
    void onCompressionEnabledStateChanged(int state);
    void onFixedFpsPlaybackEnabledStateChanged(int state);
    void onStopSamplingLimitEnabledStateChanged(int state);
    void onCompressionButtonClicked();
    void updateCompressionInfo();
    void onOutputTypeChanged(bool checked);
    void onVideoOutputTypeChanged(int index);
    void onImageOutputTypeChanged(int index);
    void onSampleRateUnitChanged(int index);
    void onStopSamplingLimitUnitChanged(int index);
    void onStopSamplingLimitEnabledChanged(int state);
    void onFixedFpsPlaybackEnabledChanged(int state);
    void onCompressionEnabledChanged(int state);
    void onOutputFolderButtonClicked();
    void onGetHelpLinkActivated(QString link);

private:
    void initOsSpecificOptions();
    void initTimeUnits();
    int currentVideoType() const;
    void connectOptions();

    Internal::Ui_CTapedeckView* m_ui;
    QButtonGroup* m_outputTypeGroup;
    QSharedPointer<CRecordingOptions> m_options;
    QSharedPointer<Plugin::Support::ISupportService> m_supportService;
    bool m_mp4Available = true;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace Tapedeck
} // namespace Plugin
