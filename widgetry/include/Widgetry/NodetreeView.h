#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/NodetreeHighlighter.h"
#include "Widgetry/WidgetryGlobal.h"

#include <QLineEdit>
#include <QTreeView>

class NodetreeModel;
class NodetreeProxyModel;
class NodetreeDelegate;
class QAction;

// The tree view of the feature tree. It builds its model stack, keeps an
// editor open in the value cell of every editable feature shown at its user
// level, hides rows that level does not show, and follows the shared
// favourites store.
//
// Persistent editors live only in the rows inside the viewport: a large
// description has thousands of editable rows, and a widget for each made
// expanding and searching take seconds. Scrolling, resizing, expanding,
// filtering and model changes bring the editors in step with what is shown
// (see syncViewportEditors()), so every visible editable row has its editor.
class WIDGETRY_EXPORT NodetreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit NodetreeView(QWidget* parent = nullptr);
    ~NodetreeView() override;

    virtual void createModel();
    INodetreeModelExtension* getFeatureExtension();
    const INodetreeModelExtension* getFeatureExtension() const;
    void openPersistentEditor(const QModelIndex& index);
    void openPersistentEditorsForChildren(const QModelIndex& index);
    void updateRows(const QModelIndex& index);
    void setSettingsPath(const QString& path);
    QString getSettingsPath() const;
    NodetreeHighlighter* getHightlighter() { return &highlighter; }
    int userLevel() const { return visibility; }
    // Opens the persistent editors of the rows now inside the viewport and
    // closes those of rows that left it (an editor holding the focus stays
    // until it loses it). Runs by itself after every change that moves rows;
    // public so that a caller can bring the editors up to date at once.
    void syncViewportEditors();

signals:
    void onCurrentChanged(const QModelIndex& current);

public slots:
    void setVisibility(GenApi::EVisibility level);
    void onSelfExpanded(const QModelIndex& index);
    void onSelfCollapsed(const QModelIndex& index);
    void onFavoriteDataUpdated();
    void onFavoriteDataExpanded(bool bExpand);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QStyleOptionViewItem viewOptions() const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool shownAtLevel(NodetreeItem* item);
    bool allowsPersistentEditor(const QModelIndex& index, NodetreeItem* item);
    bool rowInViewport(const QModelIndex& index);
    void scheduleEditorSync();
    void openViewportEditor(const QModelIndex& cell);
    void hideRowNotingCurrent(int row, const QModelIndex& parent);

    int visibility = GenApi::Guru;
    NodetreeHighlighter highlighter;
    NodetreeModel* sourceModel = nullptr;
    NodetreeProxyModel* proxyModel = nullptr;
    // The value cells whose persistent editor the viewport opened.
    QList<QPersistentModelIndex> viewportEditors;
    bool editorSyncPending = false;
};

// The feature views' selection look: selected rows get no fill and keep
// their text colour, at half strength while the view is active.
WIDGETRY_EXPORT void applyFeatureSelectionLook(QPalette& palette);

// The search line: a lens while empty, a clear button while it holds text,
// and a grey hint drawn while it is empty.
class WIDGETRY_EXPORT SearchEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget* parent = nullptr);
    void setShadowDisplayString(QString& text);
    QSize sizeHint() const override;

public slots:
    void onTextChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The field's frame.
    void updateColors();
    // The font the hint is drawn in.
    QFont hintFont() const;

    QString shadowText;
    QAction* lensAction;
    QAction* clearAction;
};
