/*
 * Declares two sliders that limit a camera's bandwidth and the delegate that creates them. Both
 * work in MB/s on screen and offer the same set of questions (supported, current delay, limit not
 * reached, editor closed), so the optimization can handle them alike. They share no base class of
 * their own beyond ComboSlider, so callers tell them apart with qobject_cast.
 */
#pragma once

#include <Tunables/ITunables.h>
#include <Widgetry/ComboSlider.h>

#include <QStyledItemDelegate>

namespace Plugin {
namespace Linkbudget {

// Limits a GigE camera's bandwidth (MB/s) by searching the inter-packet
// delay until the throughput the camera reports matches.
class BandwidthLimiterInterPacketDelay : public ComboSlider
{
    Q_OBJECT
public:
    BandwidthLimiterInterPacketDelay(QSharedPointer<Tunables::ITunables> tunables, QWidget* parent);
    ~BandwidthLimiterInterPacketDelay() override;

    // Ask this before building an editor: the constructor uses the parameters without checking
    // that the camera has them.
    static bool isSupported(QSharedPointer<Tunables::ITunables> tunables);
    // Gives -1 when the delay cannot be read.
    qint64 getInterPacketDelay();
    bool valueNotReached();
    void onEditorClosed();

public Q_SLOTS:
    void setValue(int valueMbps) override;

protected Q_SLOTS:
    void onValueChanged(int valueMbps);

private:
    QSharedPointer<Tunables::ITunables> m_tunables;
    // This one is written and m_throughput is only read back; the search works on the pair.
    QSharedPointer<Tunables::IIntegerParameter> m_interPacketDelay;
    QSharedPointer<Tunables::IIntegerParameter> m_throughput;
};

// Limits a camera's bandwidth through its device-link throughput limit
// (bytes per second; shown in MB/s).
class DeviceLinkThroughputLimitEditor : public ComboSlider
{
    Q_OBJECT
public:
    DeviceLinkThroughputLimitEditor(QSharedPointer<Tunables::ITunables> tunables, QWidget* parent);
    ~DeviceLinkThroughputLimitEditor() override;

    static bool isSupported(QSharedPointer<Tunables::ITunables> tunables);
    // In bytes per second, as is the argument of setValue(), while the slider itself counts in
    // MB/s.
    int value() const;
    qint64 getInterPacketDelay() const;
    bool valueNotReached();
    void onEditorClosed();

public Q_SLOTS:
    void setValue(int val) override;
    void setRangeAndStep(int minVal, int maxVal, int incVal) override;

protected Q_SLOTS:
    void onValueChanged(int val);
    void onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> ptrParameterData);

private:
    QSharedPointer<Tunables::ITunables> m_tunables;
    QSharedPointer<Tunables::IIntegerParameter> m_linkSelector;
    QSharedPointer<Tunables::IEnumParameter> m_limitMode;
    QSharedPointer<Tunables::IIntegerParameter> m_limit;
    QSharedPointer<Tunables::IIntegerParameter> m_interPacketDelay;
    // Bytes per second in one slider step. Range, value and write all use it, so they stay in the
    // same unit.
    int m_scale = 1000000;
};

// The delegate of the bandwidth column: picks and places the limit editor.
class BandwidthItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit BandwidthItemDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void emitCloseEditorForPersistenEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint);

public Q_SLOTS:
    void onCloseEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint hint = NoHint);

private:
    // Asks the camera behind the index, not the editor, so it also works where no editor is at
    // hand.
    bool usesDeviceLink(const QModelIndex& index) const;
};

} // namespace Linkbudget
} // namespace Plugin
