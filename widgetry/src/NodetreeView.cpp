/*
 * Shows a feature tree through a filtering proxy over a source model, and provides the line edit
 * used to search it. The view hides or shows rows by its visibility level when their parent is
 * expanded or their data changes, and keeps persistent editors for value cells (column 1) only
 * near the viewport. Scrolling, relayout, expansion and inserted rows merely queue one editor
 * sync, which opens the missing editors and closes those that left. Favorites and items are
 * reached through an extension interface cast from the current model, so the model has to be set
 * before either is used.
 */
#include "Widgetry/NodetreeView.h"
#include "Widgetry/ComboSlider.h"
#include "Widgetry/NodeFavorites.h"
#include "Widgetry/NodetreeDelegate.h"
#include "Widgetry/NodetreeItem.h"
#include "Widgetry/NodetreeModel.h"
#include "Widgetry/NodetreeProxyModel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QStyleOptionFrame>

NodetreeView::NodetreeView(QWidget* parent) : QTreeView(parent)
{
    QPalette p = palette();
    // A disabled tree keeps the base colour of an active one, so disabling it does not change its
    // background.
    p.setBrush(QPalette::Disabled, QPalette::Base, p.brush(QPalette::Active, QPalette::Base));
    setPalette(p);
    // Has to run before the extension is asked for below, because getFeatureExtension casts
    // whatever model is set at that moment.
    createModel();
    connect(this, &QTreeView::expanded, this, &NodetreeView::onSelfExpanded);
    connect(this, &QTreeView::collapsed, this, &NodetreeView::onSelfCollapsed);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    if (auto* extension = getFeatureExtension()) {
        extension->GetFavorites()->InitOnce(QStringLiteral("Favorites"));
        extension->GetFavorites()->Register(this);
    }
}

NodetreeView::~NodetreeView()
{
    // This comes first because the extension is reached through model(), which is null once the
    // model is unset below. It undoes the Register call of the constructor.
    if (auto* extension = getFeatureExtension())
        extension->GetFavorites()->Deregister(this);
    // The view's items and editors go before the model they show; the owner
    // may be half destroyed already, so nothing is announced any more.
    blockSignals(true);
    setModel(nullptr);
    // Both models were created without a parent, so the view has to delete them itself. The proxy
    // goes before the source model it refers to.
    delete proxyModel;
    delete sourceModel;
}

void NodetreeView::createModel()
{
    sourceModel = new NodetreeModel(nullptr);
    proxyModel = new NodetreeProxyModel(nullptr);
    proxyModel->setSourceModel(sourceModel);
    setModel(proxyModel);
    // The proxy does not sort and filter again by itself when source data changes; code that needs
    // a new pass calls invalidate() explicitly, as NodetreeWidget does.
    proxyModel->setDynamicSortFilter(false);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterKeyColumn(1);
    // The proxy and the delegate get the same highlighter object, so a text set on it once reaches
    // both.
    proxyModel->setHighlighter(&highlighter);
    setItemDelegate(new NodetreeDelegate(this, proxyModel, &highlighter));
}

// Gives null when no model is set or the model lacks the interface, which is why callers test the
// result before using it.
INodetreeModelExtension* NodetreeView::getFeatureExtension() { return dynamic_cast<INodetreeModelExtension*>(model()); }

const INodetreeModelExtension* NodetreeView::getFeatureExtension() const
{
    return dynamic_cast<const INodetreeModelExtension*>(model());
}

void NodetreeView::setSettingsPath(const QString& path)
{
    if (auto* extension = getFeatureExtension())
        extension->GetFavorites()->setSettingsPath(path);
}

QString NodetreeView::getSettingsPath() const
{
    // The cast picks the non-const overload from this const method. Without an extension the path
    // is a null string.
    auto* extension = const_cast<NodetreeView*>(this)->getFeatureExtension();
    return extension ? extension->GetFavorites()->getSettingsPath() : QString();
}

bool NodetreeView::shownAtLevel(NodetreeItem* item)
{
    return item && item->ShowMe(static_cast<GenApi::EVisibility>(visibility));
}

bool NodetreeView::allowsPersistentEditor(const QModelIndex& index, NodetreeItem* item)
{
    if (!item || !index.isValid())
        return false;
    // The item must still belong to the tree: each ancestor lists it (a walk
    // up its parents instead of a search through the whole tree).
    for (const NodetreeItem* i = item; i && i->parent(); i = i->parent())
        if (i->parent()->indexOfChild(i) < 0)
            return false;
    // After the ancestry check three conditions remain: the item asks for a persistent editor, its
    // visibility is not above the level of this view, and its access mode is ordered above NA. NA
    // itself and anything below it give no editor.
    return item->usePersistentEditor() && item->getVisibility() <= visibility && item->getAccessMode() > GenApi::NA;
}

// Tests vertical overlap only; the horizontal scroll position does not matter. With a viewport 300
// high, a row whose top is 299 counts and one whose top is 300 does not; a bottom of 0 still
// counts, a bottom of -1 does not.
bool NodetreeView::rowInViewport(const QModelIndex& index)
{
    // The first column stands for the whole row. Its rectangle is invalid when nothing of it is
    // laid out, for example when the column is hidden, and then the cell itself is measured.
    QRect rect = visualRect(index.sibling(index.row(), 0));
    if (!rect.isValid())
        rect = visualRect(index);
    return rect.isValid() && rect.top() < viewport()->height() && rect.bottom() >= 0;
}

// Hides the base class method, which is not virtual: a call through a QTreeView pointer would
// bypass the checks made here.
void NodetreeView::openPersistentEditor(const QModelIndex& index)
{
    auto* extension = getFeatureExtension();
    if (!extension || !index.isValid())
        return;
    if (!allowsPersistentEditor(index, extension->getNodetreeItem(index)))
        return;
    // A row outside the viewport gets its editor when it is scrolled into view.
    if (!rowInViewport(index)) {
        scheduleEditorSync();
        return;
    }
    openViewportEditor(index);
}

// Editors tracked in viewportEditors are opened here, and syncViewportEditors later walks that
// list to close them. The entries are persistent indexes, because rows can move or disappear while
// an editor is open.
void NodetreeView::openViewportEditor(const QModelIndex& cell)
{
    if (indexWidget(cell))
        return;
    QTreeView::openPersistentEditor(cell);
    // The delegate may create no widget for a cell; then there is nothing to track.
    if (indexWidget(cell) && !viewportEditors.contains(cell))
        viewportEditors.append(QPersistentModelIndex(cell));
}

void NodetreeView::openPersistentEditorsForChildren(const QModelIndex& index)
{
    // Only the children that reach the viewport get editors; the others get
    // theirs when they are scrolled into view.
    if (isExpanded(index))
        scheduleEditorSync();
}

// Merges many requests into one sync. Five scroll steps handled before the event loop runs the
// queued call set the flag once and lead to a single pass, made after the layout changes that
// asked for it.
void NodetreeView::scheduleEditorSync()
{
    if (editorSyncPending)
        return;
    editorSyncPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A direct call of syncViewportEditors in the meantime has cleared the flag and done
            // the work, so the queued call then does nothing.
            if (editorSyncPending)
                syncViewportEditors();
        },
        Qt::QueuedConnection);
}

void NodetreeView::syncViewportEditors()
{
    // Cleared before the work starts, so that a layout change caused by opening an editor below
    // can queue another sync instead of being swallowed.
    editorSyncPending = false;
    auto* extension = getFeatureExtension();
    if (!extension || !model())
        return;
    // The value cells of the rows inside the viewport, top to bottom.
    QSet<QModelIndex> shown;
    const int height = viewport()->height();
    // In an empty tree this index is invalid and the set stays empty; the second loop then closes
    // every tracked editor except a focused one.
    QModelIndex row = indexAt(QPoint(0, 0));
    if (row.isValid()) {
        int y = visualRect(row).top();
        for (; row.isValid() && y < height; row = indexBelow(row)) {
            const QModelIndex cell = row.sibling(row.row(), 1);
            shown.insert(cell);
            // The sum starts at the top of the first row, which is negative when that row is
            // partly scrolled out. With a height of 100, a first top of -5 and rows of 22, the
            // tops are -5, 17, 39, 61 and 83; at 105 the loop ends after five rows. The minimum of
            // 1 keeps the sum growing where a row reports no height.
            y += qMax(1, rowHeight(row));
            if (indexWidget(cell))
                continue;
            if (allowsPersistentEditor(cell, extension->getNodetreeItem(cell)))
                openViewportEditor(cell);
        }
    }
    // Editors of rows that left the viewport are closed, except one holding
    // the focus: what is being typed there is not thrown away.
    const QWidget* focus = QApplication::focusWidget();
    // Walks backwards, so that removing an entry shifts only entries already visited.
    for (int i = viewportEditors.size() - 1; i >= 0; --i) {
        const QPersistentModelIndex cell = viewportEditors.at(i);
        // The editor is null when the row is gone or the editor was closed elsewhere; such an
        // entry is only dropped from the list.
        QWidget* editor = cell.isValid() && isPersistentEditorOpen(cell) ? indexWidget(cell) : nullptr;
        if (editor && shown.contains(cell))
            continue;
        if (editor && focus && (editor == focus || editor->isAncestorOf(focus)))
            continue;
        if (editor)
            QTreeView::closePersistentEditor(cell);
        viewportEditors.removeAt(i);
    }
}

void NodetreeView::updateGeometries()
{
    QTreeView::updateGeometries();
    // A resize or a new layout can bring other rows into the viewport without any scrolling.
    scheduleEditorSync();
}

void NodetreeView::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // A purely horizontal scroll leaves the same rows in view.
    if (dy != 0)
        scheduleEditorSync();
}

void NodetreeView::keyPressEvent(QKeyEvent* event)
{
    QTreeView::keyPressEvent(event);
    // '*' expands everything below the current row one category after the
    // other, and each category makes its rows when it is expanded. Where value
    // cells have editors, the first new rows make Qt lay the tree out there and
    // then, with the categories expanded so far, and the later ones stay drawn
    // folded: lay it out again once all are expanded.
    if (event->key() == Qt::Key_Asterisk)
        scheduleDelayedItemsLayout();
}

// Hides a row and, if it held the current cell in whatever column, emits an invalid index so that
// listeners let go of it. The current index is read before hiding, and this method does not move
// it.
void NodetreeView::hideRowNotingCurrent(int row, const QModelIndex& parent)
{
    const QModelIndex current = currentIndex();
    setRowHidden(row, parent, true);
    if (current.isValid() && current.row() == row && current.parent() == parent)
        emit onCurrentChanged(QModelIndex());
}

// Applies the visibility level to the direct children of an expanded row. A collapsed row is
// skipped, since onSelfExpanded calls this again when it opens; deeper levels are handled when
// their own parents expand.
void NodetreeView::updateRows(const QModelIndex& index)
{
    if (!isExpanded(index))
        return;
    auto* extension = getFeatureExtension();
    if (!extension)
        return;
    QAbstractItemModel* m = model();
    // Rows not made yet are fetched first: made while the proxy counts them,
    // they would be announced to it in the middle of its count and judged
    // twice. Rows made just now are not hidden yet.
    const bool fresh = m->canFetchMore(index);
    if (fresh)
        m->fetchMore(index);
    int count = m->rowCount(index);
    for (int i = 0; i < count; ++i) {
        const QModelIndex c = m->index(i, 1, index);
        NodetreeItem* item = extension->getNodetreeItem(c);
        if (!item)
            continue;
        if (shownAtLevel(item)) {
            if (!fresh && isRowHidden(i, index))
                setRowHidden(i, index, false);
        } else if (fresh || !isRowHidden(i, index)) {
            hideRowNotingCurrent(i, index);
            // Told of a new current row, its owner may have changed the tree.
            count = m->rowCount(index);
        }
    }
    // The shown rows that reach the viewport get their editors.
    scheduleEditorSync();
}

void NodetreeView::onSelfExpanded(const QModelIndex& index)
{
    // Expanding all reports every row that may have rows below it (features
    // say they never do); one without any has nothing to show or hide.
    if (model() && !model()->hasChildren(index)) {
        scheduleEditorSync();
        return;
    }
    updateRows(index);
    auto* extension = getFeatureExtension();
    // The fold state is kept in the favorites data, from where onFavoriteDataUpdated reads it to
    // fold or unfold the root after a rebuild.
    if (extension && index == extension->GetFavoritesRootIndex())
        extension->GetFavorites()->setExpanded(true);
    openPersistentEditorsForChildren(index);
}

void NodetreeView::onSelfCollapsed(const QModelIndex& index)
{
    auto* extension = getFeatureExtension();
    if (extension && index == extension->GetFavoritesRootIndex())
        extension->GetFavorites()->setExpanded(false);
}

// Follows a fold state set in the favorites data. Expanding and collapsing report back through
// onSelfExpanded and onSelfCollapsed, so a root already in the wanted state is left alone.
void NodetreeView::onFavoriteDataExpanded(bool bExpand)
{
    auto* extension = getFeatureExtension();
    if (!extension)
        return;
    const QModelIndex root = extension->GetFavoritesRootIndex();
    if (bExpand && !isExpanded(root))
        expand(root);
    else if (!bExpand && isExpanded(root))
        collapse(root);
}

// Rebuilds the favorite rows and puts the selection and the current cell back. Model indexes may
// not survive the rebuild, so full names are noted before it and looked up after it; a name that
// is no longer found is skipped.
void NodetreeView::onFavoriteDataUpdated()
{
    auto* extension = getFeatureExtension();
    if (!extension)
        return;
    QString currentName;
    int currentColumn = 0;
    if (currentIndex().isValid()) {
        currentName = currentIndex().data(FullNameRole).toString();
        currentColumn = currentIndex().column();
    }
    QStringList selectedNames;
    for (const QModelIndex& index : selectedIndexes())
        selectedNames.append(index.data(FullNameRole).toString());
    extension->rebuildFavoriteItems();
    for (const QString& name : qAsConst(selectedNames)) {
        if (name.isEmpty())
            continue;
        const QModelIndex found = extension->findItemByFullName(name, nullptr, currentColumn);
        // Select only adds to the selection, so a name noted several times, once for each selected
        // cell of its row, does no harm.
        if (found.isValid())
            selectionModel()->select(found, QItemSelectionModel::Select);
    }
    if (!currentName.isEmpty()) {
        const QModelIndex found = extension->findItemByFullName(currentName, nullptr, 0);
        if (found.isValid())
            setCurrentIndex(found);
    }
    const QModelIndex root = extension->GetFavoritesRootIndex();
    // This works only on a root that is expanded already. If the root is still collapsed, the
    // expand below brings its rows up to date through onSelfExpanded.
    updateRows(root);
    if (extension->GetFavorites()->getExpanded())
        expand(root);
    else
        collapse(root);
}

void NodetreeView::setVisibility(GenApi::EVisibility level)
{
    static QAbstractItemModel* pLastModel = nullptr;
    if (level == visibility && model() == pLastModel)
        return;
    // Stored before the update that follows, because updateRows compares each item with this value
    // through shownAtLevel.
    visibility = level;
    pLastModel = model();
    if (model()) {
        onFavoriteDataUpdated();
        if (auto* extension = getFeatureExtension())
            extension->refresh();
    }
}

void NodetreeView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    openPersistentEditorsForChildren(parent);
}

// Gives special treatment to a change of exactly one cell; a larger range goes straight to the
// base class. Column 0 decides whether the row spans all columns, column 1 whether the row is
// shown and what happens to its editor.
void NodetreeView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    if (topLeft.isValid() && topLeft == bottomRight) {
        const QModelIndex parent = topLeft.parent();
        const int row = topLeft.row();
        auto* extension = getFeatureExtension();
        if (topLeft.column() == 0)
            setFirstColumnSpanned(row, parent, topLeft.data(FullRowRole).toBool());
        if (topLeft.column() != 1) {
            NodetreeItem* item = extension ? extension->getNodetreeItem(topLeft) : nullptr;
            if (item && item->getFullName() == QLatin1String("Dummy"))
                setFirstColumnSpanned(0, parent, true);
        } else if (NodetreeItem* item = extension ? extension->getNodetreeItem(topLeft) : nullptr) {
            bool wasHidden = false;
            if (shownAtLevel(item)) {
                if (isRowHidden(row, parent))
                    setRowHidden(row, parent, false);
            } else if (isRowHidden(row, parent)) {
                // A row that was hidden before and stays hidden keeps its editor as it is. A row
                // hidden by this very change leaves the flag false, so its editor is still closed
                // below.
                wasHidden = true;
            } else {
                hideRowNotingCurrent(row, parent);
            }
            // Asking an item for its access mode or editability may throw. The exception is caught
            // here because Qt does not support exceptions that travel through its signal and event
            // handling.
            try {
                const GenApi::EAccessMode mode = item->getAccessMode();
                const bool hidden = isRowHidden(row, parent);
                // Parameter rows answer for themselves whether they can be edited now.
                auto* parameterItem = qobject_cast<NodetreeINodeItem*>(item);
                const bool editable = parameterItem ? parameterItem->isEditable() : item->isEditable();
                QWidget* widget = indexWidget(topLeft);
                if (!widget) {
                    // Opened with the others of the viewport, when the row is in it.
                    if (mode > GenApi::NA && !hidden && item->usePersistentEditor())
                        scheduleEditorSync();
                } else if (!wasHidden) {
                    // A persistent editor goes when the feature is unavailable or the row hidden,
                    // but stays on one that merely cannot be edited now. Its entry in
                    // viewportEditors remains until the next sync finds no editor and drops it. An
                    // ordinary editor also closes when the item stops being editable; NoHint keeps
                    // the view from moving on to another cell.
                    if (item->usePersistentEditor()) {
                        if (mode <= GenApi::NA || hidden)
                            closePersistentEditor(topLeft);
                    } else if (hidden || !editable) {
                        closeEditor(widget, QAbstractItemDelegate::NoHint);
                    }
                }
            } catch (const std::exception& e) {
                qWarning("Failed to access the node");
                qWarning("dataChanged: %s", e.what());
            } catch (...) {
                qWarning("Failed to access the node");
                qWarning("%s: Unspecified exception occurred.", "dataChanged");
            }
        }
    }
    // Hiding or showing a row only queues a new layout. It is carried out now, so that the base
    // class works with the final row positions.
    executeDelayedItemsLayout();
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void NodetreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit onCurrentChanged(current);
    QTreeView::currentChanged(current, previous);
}

// Makes a selection invisible as a background: the highlight is fully transparent in all three
// colour groups. Selected text keeps the normal text colour, in the active group with an alpha of
// 128 out of 255, about half opaque.
void applyFeatureSelectionLook(QPalette& palette)
{
    QColor text = palette.color(QPalette::Active, QPalette::Text);
    text.setAlpha(128);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, text);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, palette.color(QPalette::Disabled, QPalette::Text));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Inactive, QPalette::Text));
    const QColor none(0, 0, 0, 0);
    for (auto group : {QPalette::Active, QPalette::Disabled, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, none);
}

QStyleOptionViewItem NodetreeView::viewOptions() const
{
    QStyleOptionViewItem options = QTreeView::viewOptions();
    applyFeatureSelectionLook(options.palette);
    return options;
}

// Paints a selected row as if it were not selected, by taking it out of the selection for the
// duration of the base class call. The selection changes in the middle of a paint, so the blocker
// has to live until it is restored; listeners would otherwise hear of two changes with each paint.
void NodetreeView::drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QItemSelectionModel* selection = selectionModel();
    SignalBlocker blocker(selection);
    const bool selected = selection && selection->isSelected(index);
    if (selected)
        selection->select(index, QItemSelectionModel::Deselect);
    QTreeView::drawRow(painter, options, index);
    if (selected)
        selection->select(index, QItemSelectionModel::Select);
}

void NodetreeView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    // Depends only on there being no top-level row, so the text also appears on an empty tree
    // without a search.
    if (model() && model()->rowCount() == 0) {
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Active, QPalette::Text));
        painter.drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::AlignTop,
                         tr("No search results found."));
    }
}

// ------------------------------------------------------------ SearchEdit

namespace {
// An icon of the search line. Reading an image decodes it; every feature tree
// has a search line, so the images are read once and kept in the pixmap
// cache.
QIcon searchIcon(const QString& path)
{
    // The pixmap cache is shared by the whole application, so the prefix keeps these entries apart
    // from others.
    const QString key = QStringLiteral("widgetry-search:") + path;
    QPixmap pixmap;
    // An image that fails to load is not cached: the icon is then empty, and the next call tries
    // again.
    if (!QPixmapCache::find(key, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(key, pixmap);
    return QIcon(pixmap);
}
} // namespace

// Two actions share the right end of the line: the lens while the line is empty, the cross while
// it holds text. onTextChanged swaps them, and the states set here match an empty line.
SearchEdit::SearchEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SearchEdit::onTextChanged);
    lensAction = addAction(searchIcon(QStringLiteral(":/widgetry/Resources/searchlens_16.png")), TrailingPosition);
    // The lens is decoration only; disabled, it does not react to clicks.
    lensAction->setEnabled(false);
    lensAction->setVisible(true);
    clearAction = addAction(searchIcon(QStringLiteral(":/widgetry/Resources/cross_16.png")), TrailingPosition);
    connect(clearAction, &QAction::triggered, this, &QLineEdit::clear);
    clearAction->setVisible(false);
    updateColors();
}

void SearchEdit::setShadowDisplayString(QString& text) { shadowText = text; }

void SearchEdit::updateColors()
{
    const QString sheet = QStringLiteral("QLineEdit { border: 1px solid gray; border-radius: 0px; }");
    // Setting a style sheet makes Qt restyle the widget, so it is done only when the sheet
    // differs.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

// The preferred size follows the hint text, not the typed text: a hint measuring 90 by 14 gives 91
// by 15.
QSize SearchEdit::sizeHint() const
{
    const QRect r = QFontMetrics(font()).boundingRect(shadowText);
    return QSize(r.width() + 1, r.height() + 1);
}

void SearchEdit::onTextChanged(const QString& text)
{
    lensAction->setVisible(text.isEmpty());
    clearAction->setVisible(!text.isEmpty());
    update();
}

QFont SearchEdit::hintFont() const { return QApplication::font("QLineEdit"); }

void SearchEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setFont(font());
}

void SearchEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // The cross is visible exactly while there is text, so it tells here whether the hint has to
    // stay away.
    if (clearAction->isVisible() || shadowText.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    painter.setClipRect(r);
    const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int fh = QFontMetrics(font()).height();
    // Centres one line of text and keeps a square of the widget's height free at the right for the
    // icon. With contents of 200 by 20 at the origin, a frame width of 2, a font height of 14 and
    // a widget height of 22, this gives left 4, top 3 - 2 = 1 and width 200 - 6 - 22 = 172.
    const QRect textRect(r.left() + 2 * fw, r.top() + (r.height() - fh + 1) / 2 - fw, r.width() - 3 * fw - height(),
                         fh);
    painter.setFont(hintFont());
    painter.drawText(textRect, shadowText, QTextOption());
}
