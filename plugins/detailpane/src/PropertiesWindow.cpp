/*
 * Shows one feature's properties in a two-column table and keeps them current from the feature's
 * snapshots. Choosing a feature rebuilds the rows with dashes, then updateShownNodeData fills them
 * by row number, so the order of adding and the order of filling must agree. The two injected
 * services are optional; with an active device they supply the three relation rows. The shown
 * feature, the device it belongs to and the memory of one feature per device decide what happens
 * when a device closes or another becomes active.
 */
#include "PropertiesWindow.h"

#include "StringHelpers.h"

#include <Utils/Exceptions.h>

#include <QDataStream>
#include <QDebug>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

// Labels of the rows that follow the type-specific ones. Each position is an offset from r in
// updateShownNodeData: "Unit" is entry 11 and is filled at r + 11, so inserting or moving a label
// means moving the writes too. A label need not equal the key it is read by; "Interface" comes
// from PrincipalInterfaceType.
const char* const kPropertyRows[] = {"AccessMode",      "Name",
                                     "Interface",       "NameSpace",
                                     "Visibility",      "PollingTime",
                                     "CachingMode",     "IsAccessModeCacheable",
                                     "EventID",         "IsStreamable",
                                     "Representation",  "Unit",
                                     "DisplayNotation", "DisplayPrecision"};

QString joinedOrDash(const QStringList& list)
{
    // Several entries share one cell, one per line, which is why the row heights are fitted after
    // the relations are filled.
    return list.isEmpty() ? QStringLiteral("-") : list.join(QLatin1Char('\n'));
}

} // namespace

PropertiesWindow::PropertiesWindow(const QString&, QWidget* parent, Qt::WindowFlags flags)
    : ZeltoContextHelp(parent, flags)
{
    // Registered under the exact name so that a queued signal or slot can carry the pointer as an
    // argument.
    qRegisterMetaType<QSharedPointer<Tunables::IParameter>>("QSharedPointer<Tunables::IParameter>");
    m_table = new QTableWidget(0, 2, this);
    m_table->setHorizontalHeaderLabels(
        {tr("Property", "FeaturePropertiesHeaderProperty"), tr("Value", "FeaturePropertiesHeaderValue")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_table);
}

PropertiesWindow::~PropertiesWindow() = default;

void PropertiesWindow::injectService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> parameterService,
                                     QSharedPointer<Plugin::DeviceRoster::IDeviceStatusService> statusService)
{
    m_parameterService = parameterService;
    m_statusService = statusService;
}

void PropertiesWindow::AddProperty(const QString& name, const QString& value)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem(column == 0 ? name : value);
        // Enabled alone leaves out the selectable and editable flags, so the cells are for reading
        // only.
        item->setFlags(Qt::ItemIsEnabled);
        // The table owns the item from here on and deletes it when setRowCount(0) drops the row.
        m_table->setItem(row, column, item);
    }
}

void PropertiesWindow::setValue(int row, const QString& value)
{
    // A row that was not added has no item, so a write to it is dropped instead of failing.
    if (QTableWidgetItem* item = m_table->item(row, 1))
        item->setText(value);
}

// Gives null when a service is missing or no device is active; callers take that as "no relation
// rows".
QSharedPointer<Tunables::ITunables> PropertiesWindow::activeTunables() const
{
    if (!m_parameterService || !m_statusService)
        return {};
    const Plugin::DeviceRoster::BaseInfoPtr active = m_statusService->getActiveDevice();
    if (!active)
        return {};
    return m_parameterService->getTunables(active);
}

// A null argument does not clear the pane: it keeps the current feature and rebuilds its rows, for
// instance after the active device's collection has become available. With no current feature the
// table just ends up empty.
void PropertiesWindow::onCurrentParameterSelectionChanged(QSharedPointer<Tunables::IParameter> ptrParameter)
{
    if (ptrParameter) {
        // The former feature is disconnected first, so its snapshots stop arriving and choosing
        // the same feature twice does not connect it twice.
        if (m_parameter)
            disconnect(m_parameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                       &PropertiesWindow::onParameterDataChanged);
        m_parameter = ptrParameter;
        m_parameterDevice = m_statusService ? m_statusService->getActiveDevice() : Plugin::DeviceRoster::BaseInfoPtr();
        // Remembered so that onActiveDeviceChanged can bring this feature back; a later choice on
        // the same device replaces it.
        if (m_parameterDevice)
            m_parameterPerDevice.insert(m_parameterDevice, m_parameter);
        connect(m_parameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                &PropertiesWindow::onParameterDataChanged);
    }
    m_table->setUpdatesEnabled(false);
    m_table->setRowCount(0);
    if (m_parameter) {
        AddProperty(QStringLiteral("Value"));
        // The type decides the rows between "Value" and the common ones. Count and order here must
        // match how far updateShownNodeData advances r for the same type, or every later value
        // lands beside the wrong label.
        switch (static_cast<int>(m_parameter->getParameterType())) {
        case 1:
            for (const char* name : {"Minimum", "Maximum", "Increment"})
                AddProperty(QLatin1String(name));
            break;
        case 3:
            for (const char* name : {"Minimum", "Maximum", "HasIncrement", "Increment"})
                AddProperty(QLatin1String(name));
            break;
        case 6:
            AddProperty(QStringLiteral("IntValue"));
            break;
        case 4:
            AddProperty(QStringLiteral("IsDone"));
            break;
        default:
            break;
        }
        for (const char* name : kPropertyRows)
            AddProperty(QLatin1String(name));
        if (activeTunables())
            for (const char* name : {"Category", "Selected by", "Selecting"})
                AddProperty(QLatin1String(name));
        // Fills the dashes at once from the data at hand instead of waiting for the next change
        // signal.
        updateShownNodeData(m_parameter->getParameterData());
        m_table->resizeColumnToContents(0);
    }
    m_table->setUpdatesEnabled(true);
}

// Leaves m_parameterPerDevice alone, so a feature hidden by a device switch can return;
// onDeviceClosing removes that entry itself.
void PropertiesWindow::letGoOfParameter()
{
    if (m_parameter)
        disconnect(m_parameter.data(), &Tunables::IParameter::parameterDataChangedDecoupled, this,
                   &PropertiesWindow::onParameterDataChanged);
    m_parameter.reset();
    m_parameterDevice.reset();
    m_table->setRowCount(0);
}

void PropertiesWindow::onDeviceClosing(Plugin::DeviceRoster::BaseInfoPtr info)
{
    // Done before the check below, so that a closing device's remembered feature is released even
    // while another device's feature is shown.
    m_parameterPerDevice.remove(info);
    // Without a known owner the feature is let go too: keeping a closed
    // camera's feature costs more than showing nothing.
    if (!m_parameter || (m_parameterDevice && info != m_parameterDevice))
        return;
    letGoOfParameter();
}

void PropertiesWindow::onActiveDeviceChanged(Plugin::DeviceRoster::BaseInfoPtr device)
{
    // The new device's feature tree may already have reported its feature.
    if (m_parameter && m_parameterDevice == device)
        return;
    // Null for a device without a remembered feature, or for no device; the pane then stays empty.
    const QSharedPointer<Tunables::IParameter> again = device ? m_parameterPerDevice.value(device) : nullptr;
    letGoOfParameter();
    if (again) {
        onCurrentParameterSelectionChanged(again);
        // The rebuild took the owner from the status service, which gives null if none was
        // injected; the device named in the notice is the one a later closing must match.
        m_parameterDevice = device;
    }
}

void PropertiesWindow::onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> ptrParameterData)
{
    m_table->setUpdatesEnabled(false);
    updateShownNodeData(ptrParameterData);
    m_table->setUpdatesEnabled(true);
}

// Writes values into the existing rows and never adds any, so the rows must have been built for
// m_parameter beforehand.
void PropertiesWindow::updateShownNodeData(QSharedPointer<const Tunables::ParameterData> snapshot)
{
    if (!snapshot || !m_parameter)
        return;
    try {
        // A late snapshot of another parameter is not ours to show.
        if (m_parameter->getParameterType() != snapshot->parameterType)
            return;
        const QLocale locale = m_table->locale();
        // Null unless the snapshot is a float one; it picks the number format here and the float
        // rows below.
        const auto floatData = snapshot.dynamicCast<const Tunables::FloatParameterData>();
        if (snapshot->readable)
            setValue(0,
                     floatData ? formatDoubleValue(floatData->value, int(floatData->displayPrecision),
                                                   TrimTrailingZeros, locale)
                               : snapshot->valueText);
        else
            setValue(0, QStringLiteral("-"));
        // r is the next row to fill. A float feature goes from 1 to 5, so AccessMode is row 5,
        // Unit row 16 and Selecting row 21, the last of 22. An integer feature goes to 4, and one
        // without rows of its own stays at 1.
        int r = 1;
        if (const auto integer = snapshot.dynamicCast<const Tunables::IntegerParameterData>()) {
            setValue(1, QString::number(integer->minimum));
            setValue(2, QString::number(integer->maximum));
            setValue(3, QString::number(integer->increment));
            r = 4;
        }
        if (floatData) {
            const int precision = int(floatData->displayPrecision);
            setValue(r, formatDoubleValue(floatData->minimum, precision, TrimTrailingZeros, locale));
            setValue(r + 1, formatDoubleValue(floatData->maximum, precision, TrimTrailingZeros, locale));
            setValue(r + 2, floatData->hasIncrement ? QStringLiteral("1") : QStringLiteral("0"));
            // Without an increment the cell shows a dash, so a meaningless number is not taken for
            // a step width.
            setValue(r + 3,
                     floatData->hasIncrement
                         ? formatDoubleValue(floatData->increment, precision, TrimTrailingZeros, locale)
                         : QStringLiteral("-"));
            r += 4;
        }
        // Asks the feature itself, not the snapshot, so this number is read at the time of the
        // fill.
        if (const auto enumeration = m_parameter.dynamicCast<Tunables::IEnumParameter>()) {
            setValue(r, QString::number(enumeration->getIntValue(false, false)));
            r += 1;
        }
        if (const auto command = snapshot.dynamicCast<const Tunables::CommandParameterData>()) {
            setValue(r, command->done ? QStringLiteral("1") : QStringLiteral("0"));
            r += 1;
        }
        const auto access = m_parameter->getAdvancedParameterAccess();
        // Gives a dash both when the feature offers no access object and when the property is
        // absent.
        const auto property = [&access](const char* key) {
            return access ? access->getPropertyOrDefault(QLatin1String(key), QStringLiteral("-")) : QStringLiteral("-");
        };
        setValue(r, property("AccessMode"));
        setValue(r + 1, m_parameter->getName());
        // Drops the prefix of the interface type: "intfIFloat" is shown as "IFloat".
        setValue(r + 2, property("PrincipalInterfaceType").remove(QStringLiteral("intf")));
        setValue(r + 3, property("Namespace"));
        setValue(r + 4, property("Visibility"));
        setValue(r + 5, property("PollingTime"));
        setValue(r + 6, property("CachingMode"));
        setValue(r + 7, property("IsAccessModeCacheable"));
        // The default covers only an absent property; one that is present but empty gets its dash
        // here.
        const QString eventId = property("EventID");
        setValue(r + 8, eventId.isEmpty() ? QStringLiteral("-") : eventId);
        setValue(r + 9, property("IsStreamable"));
        setValue(r + 10, property("Representation"));
        setValue(r + 11, property("Unit"));
        setValue(r + 12, property("DisplayNotation"));
        setValue(r + 13, property("DisplayPrecision"));
        // The same condition under which the relation rows were added. Should it have become true
        // only since then, setValue finds no such rows and skips them.
        if (const auto tunables = activeTunables()) {
            const QString fullName = m_parameter->getFullName();
            QStringList categories =
                tunables->getParameterRelation(fullName, Tunables::EParameterRelation::CategoryPath, true);
            // The longer form goes first so that the slash goes with it: "Root/AnalogControl"
            // becomes "AnalogControl".
            for (QString& category : categories)
                category.remove(QStringLiteral("Root/")).remove(QStringLiteral("Root"));
            setValue(r + 14, joinedOrDash(categories));
            const auto shortNames = [](QStringList names) {
                for (QString& name : names)
                    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
                return names;
            };
            setValue(r + 15,
                     joinedOrDash(shortNames(tunables->getParameterRelation(
                         fullName, Tunables::EParameterRelation::SelectingFeatures, true))));
            setValue(r + 16,
                     joinedOrDash(shortNames(tunables->getParameterRelation(
                         fullName, Tunables::EParameterRelation::SelectedFeatures, true))));
            m_table->resizeRowsToContents();
        }
    } catch (const Core::Exception::BaseException& e) {
        // Exceptions end here because this also runs from a signal, and Qt does not support
        // throwing through its event handling. Rows written before the failure keep their new
        // values.
        qWarning("Error while reading properties");
        qWarning() << "updateShownNodeData"
                   << ":" << e.getMessage();
    } catch (const std::exception& e) {
        qWarning("Error while reading properties");
        qWarning().noquote() << "updateShownNodeData"
                             << ":"
                             << QStringLiteral("Exception occurred:\n") + QString::fromLocal8Bit(e.what()) + "\n";
    } catch (...) {
        qWarning("Error while reading properties");
        qWarning("%s: Unspecified exception occurred.", "updateShownNodeData");
    }
}

QByteArray PropertiesWindow::saveState(int version) const
{
    QByteArray state;
    QDataStream stream(&state, QIODevice::WriteOnly);
    const QHeaderView* header = m_table->horizontalHeader();
    // Version and column count lead so that restoreState can reject a state before touching the
    // header. With two columns the state is four 32-bit numbers, 16 bytes.
    stream << qint32(version) << qint32(header->count());
    for (int column = 0; column < header->count(); ++column)
        stream << qint32(header->sectionSize(column));
    return state;
}

bool PropertiesWindow::restoreState(const QByteArray& state, int version)
{
    if (state.isEmpty())
        return false;
    QDataStream stream(state);
    qint32 storedVersion = 0;
    qint32 count = 0;
    stream >> storedVersion >> count;
    // The stream status comes first: after a short read the two numbers mean nothing. The count
    // must match as well, since it bounds the loop over the header's sections.
    if (stream.status() != QDataStream::Ok || storedVersion != version || count != m_table->columnCount())
        return false;
    for (int column = 0; column < count; ++column) {
        qint32 width = 0;
        stream >> width;
        if (stream.status() != QDataStream::Ok)
            return false;
        m_table->horizontalHeader()->resizeSection(column, width);
    }
    return true;
}
