/*
 * Implements the two sliders that limit a camera's bandwidth and the delegate that puts them into
 * the tree. The delegate prefers the device-link limit, falls back to the inter-packet delay and
 * otherwise leaves the cell to Qt. Both sliders show whole MB/s and write to the camera as soon as
 * their value changes; the delay slider has to search, because the camera reports a throughput but
 * takes a delay. Closing an editor cuts its slider from the camera before the widget goes away.
 */
#include "BandwidthLimitEditors.h"

#include "FlatTree.h"

#include <Utils/Exceptions.h>

#include <QDebug>

#include <algorithm>

namespace Plugin {
namespace Linkbudget {

using Tunables::IntegerParameterName;

namespace {
// Adding half of this before dividing rounds to the nearest MB/s: 112499999 gives 112 and
// 112500000 gives 113.
constexpr qint64 Mega = 1000000;
} // namespace

BandwidthLimiterInterPacketDelay::BandwidthLimiterInterPacketDelay(QSharedPointer<Tunables::ITunables> tunables,
                                                                   QWidget* parent)
    : ComboSlider(parent), m_tunables(std::move(tunables))
{
    setToolTip(tr("MB/s"));
    ComboSlider::setRangeAndStep(1, 112, 1);
    // Stays on show when the camera's throughput cannot be read.
    ComboSlider::setValue(112);
    m_interPacketDelay = m_tunables->get(IntegerParameterName(QStringLiteral("GevSCPD")));
    m_throughput = m_tunables->get(IntegerParameterName(QStringLiteral("GevSCDCT")));
    if (m_throughput->isReadable())
        ComboSlider::setValue(int((m_throughput->getValue() + Mega / 2) / Mega));
    // Connected last, so that setting the first value above does not start a search that writes to
    // the camera.
    connect(this, &ComboSlider::valueChanged, this, &BandwidthLimiterInterPacketDelay::onValueChanged);
}

BandwidthLimiterInterPacketDelay::~BandwidthLimiterInterPacketDelay() { onEditorClosed(); }

bool BandwidthLimiterInterPacketDelay::isSupported(QSharedPointer<Tunables::ITunables> tunables)
{
    try {
        // A parameter layer that throws its own exception here means no support, which lets the
        // delegate try another editor instead of failing.
        return tunables && tunables->get(Tunables::ParameterName(QStringLiteral("GevSCPD")))->isWriteable();
    } catch (const Core::Exception::BaseException& e) {
        qDebug("%s", qUtf8Printable(e.message()));
        return false;
    }
}

void BandwidthLimiterInterPacketDelay::setValue(int valueMbps)
{
    ComboSlider::setValue(valueMbps);
    // The direct call runs the search even when the slider already stands at this value, or when
    // onEditorClosed() has cut the signal.
    onValueChanged(valueMbps);
}

void BandwidthLimiterInterPacketDelay::onValueChanged(int valueMbps)
{
    // Stays -1 until the camera's delay has been read, so the handler below restores nothing when
    // the failure came earlier.
    qint64 original = -1;
    try {
        if (!m_throughput->isReadable() || !m_interPacketDelay->isWriteable())
            return;
        const qint64 current = (m_throughput->getValue() + Mega / 2) / Mega;
        // Compared in whole MB/s: a camera at 55.7 MB/s already counts as 56, and its delay is
        // left alone.
        if (valueMbps == current) {
            ComboSlider::setValue(valueMbps);
            return;
        }
        original = m_interPacketDelay->getValue();
        // Bisection between the shortest and the longest delay, where a longer delay means less
        // throughput. With a range of 0 to 1000 and 0 too fast, it tries 500; if that is still too
        // fast, 750; if that is too slow, (500 + 750) / 2 = 625.
        qint64 lo = m_interPacketDelay->getMinimum();
        qint64 hi = m_interPacketDelay->getMaximum();
        const qint64 target = qint64(valueMbps) * Mega;
        qint64 t = 0;
        // Each write about halves the interval, so 32 are enough for a 32-bit range, and the loop
        // ends even if the camera never settles.
        for (int writesLeft = 32; writesLeft > 0;) {
            t = m_throughput->getValue();
            const qint64 d = m_interPacketDelay->getValue();
            qint64 next = d;
            if (t > target) {
                next = (hi + d) / 2;
                lo = d;
            } else if (t == target) {
                break;
            } else {
                hi = d;
                next = (lo + d) / 2;
            }
            // Integer division ends the search between neighbours. If delay 10 is too fast and 11
            // too slow, 11 leads to 10, and (11 + 10) / 2 is 10 again. The search thus ends on the
            // shorter delay, just above the target.
            if (next == d)
                break;
            m_interPacketDelay->setValue(next, true);
            --writesLeft;
        }
        const qint64 found = m_interPacketDelay->getValue();
        const qint64 tFound = m_throughput->getValue();
        // Tries the shortest delay once more. If the reported throughput stays the same, the
        // longer delay gained nothing and the minimum is kept; otherwise the delay that was found
        // is written back.
        m_interPacketDelay->setValue(m_interPacketDelay->getMinimum(), true);
        if (m_throughput->getValue() != tFound)
            m_interPacketDelay->setValue(found, true);
        // Shows what the search arrived at, which can differ from the value asked for.
        ComboSlider::setValue(int((t + Mega / 2) / Mega));
    } catch (...) {
        // The camera refused a delay: it keeps the one it had before.
        if (original >= 0) {
            try {
                m_interPacketDelay->setValue(original, true);
            } catch (...) {
            }
        }
    }
}

qint64 BandwidthLimiterInterPacketDelay::getInterPacketDelay()
{
    try {
        return m_interPacketDelay->getValue();
    } catch (...) {
        // Two failed readings compare as equal, so an unreadable delay does not pass for a changed
        // one.
        return -1;
    }
}

bool BandwidthLimiterInterPacketDelay::valueNotReached()
{
    try {
        // One below the maximum counts as the end too: coming from below, the search stalls there,
        // since (1000 + 999) / 2 is 999. At that point the throughput may still lie above the
        // target.
        return m_interPacketDelay->getValue() >= m_interPacketDelay->getMaximum() - 1;
    } catch (...) {
        return false;
    }
}

void BandwidthLimiterInterPacketDelay::onEditorClosed()
{
    // Runs from the delegate and again from the destructor; cutting a connection that is already
    // gone does no harm.
    disconnect(this, &ComboSlider::valueChanged, this, &BandwidthLimiterInterPacketDelay::onValueChanged);
}

DeviceLinkThroughputLimitEditor::DeviceLinkThroughputLimitEditor(QSharedPointer<Tunables::ITunables> tunables,
                                                                 QWidget* parent)
    : ComboSlider(parent), m_tunables(std::move(tunables))
{
    m_linkSelector = m_tunables->get(IntegerParameterName(QStringLiteral("DeviceLinkSelector")));
    m_limitMode = m_tunables->get(Tunables::EnumParameterName(QStringLiteral("DeviceLinkThroughputLimitMode")));
    m_limit = m_tunables->get(IntegerParameterName(QStringLiteral("DeviceLinkThroughputLimit")));
    m_interPacketDelay = m_tunables->get(IntegerParameterName(QStringLiteral("GevSCPD")));
    try {
        // In GenICam the selector decides which link the limit belongs to, so it is set before the
        // limit is read or written.
        if (!m_linkSelector->isEmpty() && m_linkSelector->isReadable() && m_linkSelector->isWriteable())
            m_linkSelector->trySetToMinimum();
        // The limit has an effect only while its mode is on. A failure here is logged and the
        // editor still opens.
        if (!m_limitMode->isEmpty() && m_limitMode->isWriteable())
            m_limitMode->setValue(QStringLiteral("On"));
    } catch (const Core::Exception::BaseException& e) {
        qDebug("%s", qUtf8Printable(e.message()));
    }
    connect(m_limit.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
            &DeviceLinkThroughputLimitEditor::onParameterDataChanged);
    if (!m_limit->isEmpty() && m_limit->isReadable())
        onParameterDataChanged(m_limit->getParameterData());
    // Comes after the first fill, but that fill can write all the same, because setValue() calls
    // onValueChanged() itself.
    connect(this, &ComboSlider::valueChanged, this, &DeviceLinkThroughputLimitEditor::onValueChanged);
}

DeviceLinkThroughputLimitEditor::~DeviceLinkThroughputLimitEditor() { onEditorClosed(); }

bool DeviceLinkThroughputLimitEditor::isSupported(QSharedPointer<Tunables::ITunables> tunables)
{
    const Tunables::ParameterName name(QStringLiteral("DeviceLinkThroughputLimit"));
    return tunables && tunables->contains(name) && tunables->get(name)->isWriteable();
}

void DeviceLinkThroughputLimitEditor::onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> snapshot)
{
    const auto* integer = dynamic_cast<const Tunables::IntegerParameterData*>(snapshot.data());
    // Snapshots of other parameter kinds carry no range and are ignored.
    if (!integer)
        return;
    try {
        setRangeAndStep(trimToInt32(integer->minimum), trimToInt32(integer->maximum), trimToInt32(integer->increment));
        // A snapshot comes from the parameter layer's thread and may be older
        // than a value written here since (the optimization's share): the
        // camera's value now is the one to show and write back, never the
        // snapshot's, which would undo that write.
        setValue(trimToInt32(m_limit->getValue()));
    } catch (...) {
    }
}

void DeviceLinkThroughputLimitEditor::setRangeAndStep(int minVal, int maxVal, int incVal)
{
    // Turns bytes per second into MB/s. The maximum is rounded down, so the slider does not offer
    // more than the camera allows, and minimum and step are at least 1. For example 1250000,
    // 419430400 and 1000 become 1, 419 and 1.
    ComboSlider::setRangeAndStep(std::max(1, (minVal + m_scale / 2) / m_scale), maxVal / m_scale,
                                 std::max(1, incVal / m_scale));
}

void DeviceLinkThroughputLimitEditor::setValue(int val)
{
    // Takes bytes per second and rounds to whole MB/s, and the rounded figure goes back to the
    // camera: 62500000 is shown as 63 and written as 63000000. The sum is 64-bit because values
    // near the int limit would overflow.
    const int shown = int((qint64(val) + m_scale / 2) / m_scale);
    ComboSlider::setValue(shown);
    onValueChanged(shown);
}

void DeviceLinkThroughputLimitEditor::onValueChanged(int)
{
    try {
        // 64-bit: links faster than 2147 MB/s do not wrap.
        m_limit->setValue(qint64(slider->value()) * m_scale, Tunables::EIntegerValueCorrection::Nearest);
    } catch (...) {
    }
}

// Bytes per second, not the MB/s on show. 3000 MB/s would be 3000000000, more than an int holds,
// hence the trim.
int DeviceLinkThroughputLimitEditor::value() const { return trimToInt32(qint64(slider->value()) * m_scale); }

qint64 DeviceLinkThroughputLimitEditor::getInterPacketDelay() const
{
    // Cameras without a readable delay give -1 before and after a change, so the comparison finds
    // no difference.
    return m_interPacketDelay->isEmpty() || !m_interPacketDelay->isReadable() ? -1 : m_interPacketDelay->getValue();
}

bool DeviceLinkThroughputLimitEditor::valueNotReached()
{
    try {
        return m_interPacketDelay->getValue() >= m_interPacketDelay->getMaximum() - 1;
    } catch (...) {
        return false;
    }
}

void DeviceLinkThroughputLimitEditor::onEditorClosed()
{
    disconnect(this, &ComboSlider::valueChanged, this, &DeviceLinkThroughputLimitEditor::onValueChanged);
}

BandwidthItemDelegate::BandwidthItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    // Listens to its own signal, so a close by Qt and one sent through
    // emitCloseEditorForPersistenEditor() take the same path.
    connect(this, &QAbstractItemDelegate::closeEditor, this, &BandwidthItemDelegate::onCloseEditor);
}

bool BandwidthItemDelegate::usesDeviceLink(const QModelIndex& index) const
{
    FlatTreeItem* item = FlatTree::getFlatTreeItemFromIndex(index);
    return item && item->pCamera && DeviceLinkThroughputLimitEditor::isSupported(item->pCamera->getTunables());
}

QWidget* BandwidthItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    FlatTreeItem* item = FlatTree::getFlatTreeItemFromIndex(index);
    QWidget* editor = nullptr;
    if (item && item->pCamera) {
        const auto tunables = item->pCamera->getTunables();
        // The order is a preference: a camera that supports both ways gets the device-link limit.
        if (DeviceLinkThroughputLimitEditor::isSupported(tunables))
            editor = new DeviceLinkThroughputLimitEditor(tunables, parent);
        else if (BandwidthLimiterInterPacketDelay::isSupported(tunables))
            editor = new BandwidthLimiterInterPacketDelay(tunables, parent);
    }
    if (!editor)
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The flat tree item remembers the editor, so that the GigE optimization can set the limit
    // through it. The pointer does not own the widget and has to be cleared when the editor
    // closes.
    if (item)
        item->pEditor = editor;
    return editor;
}

void BandwidthItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The limit editors take their value from the camera; the base class would overwrite it with
    // the text of the cell.
    if (!usesDeviceLink(index) && !qobject_cast<BandwidthLimiterInterPacketDelay*>(editor))
        QStyledItemDelegate::setEditorData(editor, index);
}

void BandwidthItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Stores the limit as text in bytes per second. The delay editor stores nothing, since its
    // value already sits in the camera.
    if (auto* deviceLink = qobject_cast<DeviceLinkThroughputLimitEditor*>(editor))
        model->setData(index, QString::number(double(deviceLink->value()), 'g', 6), Qt::DisplayRole);
    else if (!qobject_cast<BandwidthLimiterInterPacketDelay*>(editor))
        QStyledItemDelegate::setModelData(editor, model, index);
}

void BandwidthItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    if (qobject_cast<ComboSlider*>(editor))
        editor->setGeometry(option.rect);
    else
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

void BandwidthItemDelegate::emitCloseEditorForPersistenEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The tree calls this just before it closes a persistent editor, so that onCloseEditor() can
    // cut the slider from the camera first.
    emit closeEditor(editor, hint);
}

void BandwidthItemDelegate::onCloseEditor(QWidget* pEditor, QAbstractItemDelegate::EndEditHint)
{
    if (auto* deviceLink = qobject_cast<DeviceLinkThroughputLimitEditor*>(pEditor))
        deviceLink->onEditorClosed();
    else if (auto* delay = qobject_cast<BandwidthLimiterInterPacketDelay*>(pEditor))
        delay->onEditorClosed();
}

} // namespace Linkbudget
} // namespace Plugin
