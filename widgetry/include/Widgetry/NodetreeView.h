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

private:
    bool shownAtLevel(NodetreeItem* item);
    void hideRowNotingCurrent(int row, const QModelIndex& parent);

    int visibility = GenApi::Guru;
    NodetreeHighlighter highlighter;
    NodetreeModel* sourceModel = nullptr;
    NodetreeProxyModel* proxyModel = nullptr;
};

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
    QString shadowText;
    QAction* lensAction;
    QAction* clearAction;
};
