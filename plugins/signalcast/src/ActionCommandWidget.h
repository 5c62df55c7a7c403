#pragma once

#include <DeviceRoster/Services.h>
#include <Support/ISupportService.h>

#include <QItemDelegate>
#include <QVector>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace Plugin {
namespace Signalcast {
namespace Internal {

// The widgets of the action-command pane.
struct Ui_ActionCommandWidget
{
    QGridLayout* gridLayout = nullptr;
    QTableWidget* cameraTable = nullptr;
    QPushButton* refresh = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* broadcastAddress = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* deviceKey = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* groupKey = nullptr;
    QLabel* label_6 = nullptr;
    QLineEdit* groupMask = nullptr;
    QCheckBox* autoconfStartsGrab = nullptr;
    QPushButton* autoConfigure = nullptr;
    QLabel* label_7 = nullptr;
    QCheckBox* enableScheduledCommand = nullptr;
    QLabel* delayLabel = nullptr;
    QLineEdit* delay = nullptr;
    QComboBox* delayUnit = nullptr;
    QLabel* label_9 = nullptr;
    QLabel* helpLabel = nullptr;
    QPushButton* sendActionCommand = nullptr;

    void setupUi(QWidget* widget);
};

// Paints a cell's icon alone, centred.
class AlignIconDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Draws no focus frame.
class NoFocusDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

protected:
    void drawFocus(QPainter*, const QStyleOptionViewItem&, const QRect&) const override {}
};

QTableWidgetItem* createIconItem(bool checked, const QString& text);

// Reads a key or mask as strtoul with base 0 does (0x hexadecimal, leading 0
// octal, else decimal). False when the text is empty, has characters that do
// not belong to the number, or does not fit 32 bits.
bool parseActionKey(const QString& text, quint32* value);
// The broadcast address of the cameras' subnet, or 255.255.255.255 when they
// are in different subnets (address and mask pairs, dotted texts).
QString broadcastAddressFor(const QVector<QPair<QString, QString>>& addressesAndMasks);

} // namespace Internal

// The pane that lists the opened GigE cameras with action-command support,
// holds the command's parameters and sends it at once or scheduled.
class ActionCommandWidget : public QWidget
{
    Q_OBJECT
public:
    struct ActionInfo
    {
        Plugin::DeviceRoster::CameraInfoPtr cameraInfo;
        QString friendlyName;
        bool actionSupported = false;
        bool scheduledSupported = false;
    };

    explicit ActionCommandWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ActionCommandWidget() override;

    void injectServices(QSharedPointer<Plugin::DeviceRoster::ICameraSignalcastService> signalcastService,
                        QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService,
                        QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControlService,
                        QSharedPointer<Plugin::Support::ISupportService> supportService);

    Plugin::Signalcast::Internal::Ui_ActionCommandWidget* form() const { return ui; }
    const QVector<ActionInfo>& rows() const { return actionInfos; }

Q_SIGNALS:
    void startContinuousShot(const Zelto::CDeviceInfo* deviceInfo);
    void refreshDeviceList();

public Q_SLOTS:
    void onRefreshClicked();
    void onAutoConfigureClicked();
    void onSendActionCommandClicked();
    void onEnableScheduledStateChanged(int state);
    void onLinkActivated(const QString& link);
    void onOpenDevice(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onCloseDevice(const Plugin::DeviceRoster::BaseInfoPtr& info);
    void onSurpriseRemoved(const Plugin::DeviceRoster::CameraInfoPtr& camera);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateDummyItem();
    // The placeholder's text wraps within the table's visible width, and its
    // row is as tall as the wrapped text: the columns are wider than a narrow
    // pane, and lines of Chinese, Japanese or Korean are taller than the
    // table font's.
    void fitDummyItem();
    // The check columns are as wide as the table is set up with where the
    // table has room; in a narrow pane they give way to the camera names,
    // down to what their headers need.
    void fitCheckColumns();
    void removeRow(int row);
    void switchPtp(bool enabled);
    // False (with a message in the log) when a typed setting is not valid.
    bool readKeys(quint32* deviceKey, quint32* groupKey, quint32* groupMask, QString* broadcast);
    void logSummary(const QVector<Plugin::DeviceRoster::SGigEActionCommandResult>& answers, unsigned count);

    Plugin::Signalcast::Internal::Ui_ActionCommandWidget* ui;
    QVector<ActionInfo> actionInfos;
    bool dummyItemShown = false;
    QSharedPointer<Plugin::DeviceRoster::ICameraSignalcastService> signalcastService;
    QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStatusService> statusService;
    QSharedPointer<Plugin::DeviceRoster::ICameraStreamControlService> streamControlService;
    QSharedPointer<Plugin::Support::ISupportService> supportService;
};

} // namespace Signalcast
} // namespace Plugin
