#include "NodetreeWidget.h"

#include "../model/FeatureTableModel.h"
#include "../view/FeatureTableView.h"
#include "LegacyTree.h"

#include <DeviceRoster/Services.h>
#include <Utils/Exceptions.h>
#include <Widgetry/NodetreeItem.h>
#include <Widgetry/NodetreeWidget.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <exception>

namespace Plugin {
namespace Nodeseeker {
namespace Legacy {

namespace {

// A look-up that may throw for a removed device; a failure costs that one
// feature.
QSharedPointer<Tunables::IParameter> lookUp(const STunablesItem& item, const QString& fullName)
{
    try {
        return item.tunables->get(fullName);
    } catch (const Core::Exception::BaseException&) {
    } catch (const std::exception&) {
    }
    qDebug() << __FILE__ << __LINE__ << " could not retrieve " << fullName << " from parameter collection";
    return {};
}

void writeFeature(QTextStream& stream, const STunablesItem& item, const QSharedPointer<Tunables::IParameter>& parameter,
                  int depth)
{
    if (parameter->getVisibility() == GenApi::Invisible)
        return;
    const QSharedPointer<const Tunables::ParameterData> data = parameter->getParameterData();
    if (!data)
        return;
    stream << QString(2 * depth, QLatin1Char(' '));
    const auto access = parameter->getAdvancedParameterAccess();
    QString label = access ? access->getPropertyOrDefault(QStringLiteral("DisplayName"), QString()) : QString();
    if (label.isEmpty())
        label = parameter->getName();
    const QString unit = access ? access->getPropertyOrDefault(QStringLiteral("Unit"), QString()) : QString();
    if (!unit.isEmpty())
        label += QStringLiteral(" [%1]").arg(unit);
    stream.setFieldAlignment(QTextStream::AlignLeft);
    stream.setFieldWidth(2 * (20 - depth));
    stream << label;
    stream.setFieldWidth(0);
    if (parameter->getParameterType() != Tunables::EParameterType::Category) {
        stream << '\t';
        if (!data->implemented)
            stream << NodetreeWidget::tr("<not implemented>");
        else if (data->readable)
            stream << data->valueText;
        else if (data->writeable)
            stream << NodetreeWidget::tr("<not readable>");
        else
            stream << NodetreeWidget::tr("<not available>");
    }
    stream << '\n';
    const QStringList children =
        item.tunables->getParameterRelation(parameter->getFullName(), Tunables::EParameterRelation::Children, true);
    for (const QString& child : children) {
        const QSharedPointer<Tunables::IParameter> childParameter = lookUp(item, child);
        if (childParameter && !childParameter->isEmpty())
            writeFeature(stream, item, childParameter, depth + 1);
    }
}

} // namespace

void ParameterDumper::dump(QTextStream& stream, const STunablesItem& item,
                           QSharedPointer<Tunables::IParameter> parameter, int depth)
{
    if (parameter && !parameter->isEmpty())
        writeFeature(stream, item, parameter, depth);
}

void ParameterDumper::dumpItem(QTextStream& stream, const STunablesItem& item)
{
    stream << item.rootName << '\n';
    if (!item.tunables)
        return;
    const QStringList features = item.tunables->getParameterRelation(item.roleName + QStringLiteral("/Root"),
                                                                     Tunables::EParameterRelation::Children, true);
    for (const QString& name : features)
        dump(stream, item, lookUp(item, name), 1);
}

NodetreeWidget::NodetreeWidget(const QString& name, Plugin::DeviceRoster::BaseInfoPtr info, QWidget* parent,
                               GenApi::EVisibility visibility, bool flag)
    : QWidget(parent), m_info(info)
{
    setObjectName(name);
    m_useCases = new QComboBox(this);
    m_useCases->addItem(tr("No use case"));
    m_useCases->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_useCases->setMinimumContentsLength(18);
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search"));
    m_search->setClearButtonEnabled(true);
    m_pollingBox = new QCheckBox(tr("Polling"), this);
    m_addButton = new QPushButton(tr("Edit Feature Tabs"), this);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_useCases, 2);
    top->addWidget(m_search, 2);
    top->addWidget(m_pollingBox);
    top->addWidget(m_addButton);

    m_tree = new ::NodetreeWidget(name, info, nullptr, visibility, flag);
    m_table = new Internal::View::CFeatureTableView(nullptr);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_table);
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 2);
    m_splitter->setSizes({360, 240});
    m_table->horizontalHeader()->resizeSection(0, 170);
    // One search line for tree and table: the explorer's own.
    if (auto* treeSearch = m_tree->findChild<QLineEdit*>(QStringLiteral("filterEdit")))
        treeSearch->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(m_splitter, 1);

    m_pollTimer = new QTimer(this);
    m_pollTimer->setSingleShot(true);
    m_pollTimer->setInterval(300);
    connect(m_pollTimer, &QTimer::timeout, this, &NodetreeWidget::onPollTimer);

    connect(m_tree, &::NodetreeWidget::visibilityChanged, this, &NodetreeWidget::visibilityChanged);
    connect(m_tree, QOverload<QSharedPointer<Tunables::IParameter>>::of(&::NodetreeWidget::onCurrentChanged), this,
            &NodetreeWidget::onTreeCurrentChanged);
    connect(m_tree, &::NodetreeWidget::onNewText, this, &NodetreeWidget::onNewText);
    connect(m_tree, &::NodetreeWidget::contextMenuRequested, this, &NodetreeWidget::contextMenuRequested);
    connect(m_tree, &::NodetreeWidget::pollingStateChanged, this, [this](bool on) {
        setPolling(on);
        emit pollingStateChanged(on);
    });
    connect(m_pollingBox, &QCheckBox::clicked, this, [this](bool on) {
        setPolling(on);
        emit pollingStateChanged(on);
    });
    connect(m_search, &QLineEdit::textChanged, this, &NodetreeWidget::onSearchTextChanged);
    connect(m_useCases, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &NodetreeWidget::onUseCaseChanged);
    connect(m_addButton, &QPushButton::clicked, this, &NodetreeWidget::addFavoriteButtonClicked);
    connect(m_table->featureModel(), &Internal::Model::CFeatureTableModel::orderOfItemsChanged, this,
            &NodetreeWidget::orderOfTableItemsChanged);
    connect(m_table, &Internal::View::CFeatureTableView::firstSectionSizeChanged, this,
            [this](int width) { emit firstSectionSizeChanged(width, !m_filtered); });
    connect(m_tree->treeView()->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == 0)
            emit categoryColumnWidthChanged(size);
    });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                auto* model = m_table->featureModel();
                if (auto* item = qobject_cast<NodetreeINodeItem*>(model->getNodetreeItem(current)))
                    emit onCurrentChanged(item->node());
            });
    setIsFilteredTreeWidget(false);
}

NodetreeWidget::~NodetreeWidget()
{
    m_pollTimer->stop();
    // The table's rows refer to the collections; they go first.
    m_table->featureModel()->clear();
}

void NodetreeWidget::injectDeviceParameterService(QSharedPointer<Plugin::DeviceRoster::IDeviceParameterService> service)
{
    m_parameterService = service;
}

void NodetreeWidget::setPolling(bool polling)
{
    m_polling = polling;
    m_pollingBox->setChecked(polling);
    m_tree->setPolling(polling);
    if (polling && m_filtered)
        m_pollTimer->start();
    else
        m_pollTimer->stop();
}

void NodetreeWidget::onPollTimer()
{
    // Only the table mode polls here; the tree polls by itself.
    for (const STunablesItem& item : qAsConst(m_items)) {
        try {
            item.tunables->poll(300);
        } catch (const Core::Exception::BaseException& e) {
            qDebug() << "Polling failed:" << e.getMessage();
            return;
        } catch (const std::exception& e) {
            qDebug() << "Polling failed:" << e.what();
            return;
        }
    }
    m_table->featureModel()->refresh();
    if (m_polling && m_filtered)
        m_pollTimer->start();
}

void NodetreeWidget::setAddNewFavoriteButtonVisible(bool visible) { m_addButton->setVisible(visible); }

void NodetreeWidget::setIsFilteredTreeWidget(const bool& filtered)
{
    m_filtered = filtered;
    m_tree->setVisible(!filtered);
    m_useCases->setVisible(!filtered);
    // The tree has its own polling switch; the table alone needs this one.
    m_pollingBox->setVisible(filtered);
    m_table->setReorderable(filtered);
    if (filtered) {
        m_tree->setPolling(false);
        setPolling(m_polling);
    }
}

void NodetreeWidget::addTunables(QSharedPointer<Tunables::ITunables> pTunables, QString rootName, QString roleName,
                                 bool isUtf8)
{
    if (!pTunables)
        return;
    // The shared tree applies the node map's filter file before it shows it.
    m_items.append(STunablesItem{rootName, roleName, pTunables, isUtf8});
    m_tree->addTunables(pTunables, rootName, roleName, isUtf8);
    updateTableCollections();
}

void NodetreeWidget::updateTableCollections()
{
    QList<QPair<QSharedPointer<Tunables::ITunables>, bool>> collections;
    for (const STunablesItem& item : qAsConst(m_items)) {
        bool known = false;
        for (const auto& entry : qAsConst(collections))
            known = known || entry.first == item.tunables;
        if (!known)
            collections.append({item.tunables, item.utf8});
    }
    m_table->featureModel()->setCollections(collections);
}

void NodetreeWidget::setUseCaseMap(const QVariantMap& map)
{
    if (map == m_useCaseMap && m_useCases->count() == map.size() + 1)
        return;
    m_useCaseMap = map;
    const QString current = m_useCases->currentIndex() > 0 ? m_useCases->currentText() : QString();
    QSignalBlocker block(m_useCases);
    while (m_useCases->count() > 1)
        m_useCases->removeItem(1);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_useCases->addItem(it.key());
    const int again = m_useCases->findText(current);
    m_useCases->setCurrentIndex(again > 0 ? again : 0);
}

void NodetreeWidget::onUseCaseChanged(int index)
{
    if (m_filtered)
        return;
    if (index <= 0) {
        m_table->featureModel()->setHighlightList({});
        return;
    }
    const QStringList names = m_useCaseMap.value(m_useCases->itemText(index)).toStringList();
    // The table shows the use case's features that this camera has.
    QStringList present;
    for (const QString& name : names) {
        for (const STunablesItem& item : qAsConst(m_items)) {
            if (name.startsWith(item.roleName + QLatin1Char('/')) && item.tunables->contains(name)) {
                if (!present.contains(name))
                    present.append(name);
                break;
            }
        }
    }
    m_table->featureModel()->setFeatures(present);
    m_table->featureModel()->setHighlightList(names);
}

void NodetreeWidget::setParameterFilterList(const QList<Tunables::ParameterName>& names)
{
    QStringList list;
    for (const Tunables::ParameterName& name : names)
        list.append(name.text());
    m_table->featureModel()->setFeatures(list);
}

void NodetreeWidget::setCategoryColumnSize(int width)
{
    if (width > 0)
        m_tree->treeView()->header()->resizeSection(0, width);
}

void NodetreeWidget::setFeatureColumnSize(int width)
{
    if (width > 0)
        m_table->horizontalHeader()->resizeSection(0, width);
}

void NodetreeWidget::onSearchTextChanged(const QString& text)
{
    m_table->setSearchText(text);
    if (!m_filtered)
        m_tree->onFilterTextChanged(text);
}

void NodetreeWidget::onTreeCurrentChanged(QSharedPointer<Tunables::IParameter> parameter)
{
    emit onCurrentChanged(parameter);
    if (!parameter || m_filtered)
        return;
    if (parameter->getParameterType() == Tunables::EParameterType::Category) {
        showFeaturesOf(parameter->getFullName());
        return;
    }
    // A feature: the table shows its category's features.
    for (const STunablesItem& item : qAsConst(m_items)) {
        if (!parameter->getFullName().startsWith(item.roleName + QLatin1Char('/')))
            continue;
        const QStringList paths = item.tunables->getParameterRelation(parameter->getFullName(),
                                                                      Tunables::EParameterRelation::CategoryPath, true);
        if (!paths.isEmpty()) {
            const QString category = paths.first().section(QLatin1Char('/'), -1);
            if (!category.isEmpty() && category != QLatin1String("Root"))
                showFeaturesOf(item.roleName + QLatin1Char('/') + category);
        }
        return;
    }
}

void NodetreeWidget::showFeaturesOf(const QString& categoryFullName)
{
    for (const STunablesItem& item : qAsConst(m_items)) {
        if (!categoryFullName.startsWith(item.roleName + QLatin1Char('/')))
            continue;
        QStringList features;
        for (const QString& name :
             item.tunables->getParameterRelation(categoryFullName, Tunables::EParameterRelation::Children, true)) {
            const auto parameter = item.tunables->get(name);
            if (parameter && !parameter->isEmpty()
                && parameter->getParameterType() != Tunables::EParameterType::Category
                && parameter->getVisibility() != GenApi::Invisible)
                features.append(name);
        }
        if (m_table->featureModel()->features() != features)
            m_table->featureModel()->setFeatures(features);
        return;
    }
}

void NodetreeWidget::clear()
{
    m_pollTimer->stop();
    m_table->featureModel()->clear();
    m_tree->clear();
    m_items.clear();
    m_table->featureModel()->setCollections({});
}

QString NodetreeWidget::dumpText() const
{
    QString text;
    QTextStream stream(&text, QIODevice::ReadWrite);
    for (const STunablesItem& item : m_items)
        ParameterDumper::dumpItem(stream, item);
    stream.flush();
    return text;
}

void NodetreeWidget::copyToClipboard() { QApplication::clipboard()->setText(dumpText()); }

void NodetreeWidget::refresh()
{
    m_tree->Refresh();
    m_table->featureModel()->refresh();
}

} // namespace Legacy
} // namespace Nodeseeker
} // namespace Plugin
