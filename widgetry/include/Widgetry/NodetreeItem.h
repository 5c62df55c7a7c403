#pragma once

#include "Widgetry/INodetreeModelExtension.h"
#include "Widgetry/WidgetryGlobal.h"

#include <Tunables/ITunables.h>

#include <GenApi/Types.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// The editor a value cell gets (the delegate creates editors by these numbers).
enum class EEditorType : int
{
    Integer = 0,
    IntegerSlider = 1,
    Float = 2,
    FloatSlider = 3,
    Enumeration = 4,
    Boolean = 5,
    String = 6,
    Command = 7,
    None = 10,
    Invalid = 11
};

// The feature tree's own item-data roles.
enum ENodetreeRole
{
    NameRole = Qt::UserRole + 1,
    ToolTipTextRole = 258,
    DescriptionRole = 259,
    DocuUrlRole = 260,
    IsCategoryRole = 261,
    VisibilityRole = 262,
    ItemKeyRole = 266,
    FullRowRole = 268,
    SpecialNodeRole = 269,
    ShownAtGuruRole = 270,
    FullNameRole = 288
};

// A display word for the node map of a full name ("@DeviceTransportLayer/X"
// gives "TransportLayer"); "Invalid" for names of other forms.
WIDGETRY_EXPORT QString GetNodemapName(QString fullName);

// One row of the feature tree: the invisible root, the favourites
// placeholders, the hint and search-help items, and the base of the others.
class WIDGETRY_EXPORT NodetreeItem : public QObject
{
    Q_OBJECT
public:
    NodetreeItem(const QString& displayedName, INodetreeModelExtension* extension, const QString& fullName,
                 NodetreeItem* parent);
    ~NodetreeItem() override;

    virtual void clearChildren();
    virtual int childCount();
    virtual QVariant data(int column, int role);
    virtual void setData(int column, const QVariant& value, int role);
    virtual int row() const;
    virtual NodetreeItem* parent();
    virtual const NodetreeItem* parent() const;
    virtual INodetreeModelExtension* getExtension();
    virtual const INodetreeModelExtension* getExtension() const;
    virtual int editorType() const;
    virtual bool hasChildren();
    virtual bool ShowMe(GenApi::EVisibility level);
    virtual GenApi::EAccessMode getAccessMode();
    virtual GenApi::EVisibility getVisibility();
    virtual void setVisibility(GenApi::EVisibility level);
    virtual int flags(int column);
    virtual QVariant GetForegroundRole();

    // What the search filter judges a row by, read in one call: the answers
    // of column 0 to NameRole, IsCategoryRole, VisibilityRole and
    // ShownAtGuruRole.
    struct FilterFacts
    {
        QString name;
        bool category = false;
        int level = 0;
        bool shownAtGuru = false;
    };
    virtual FilterFacts filterFacts();

    bool isEditable() const { return false; }
    bool usePersistentEditor() const;
    int columnCount() const { return 2; }
    NodetreeItem* child(int index) const;
    // The children made so far: a parameter item makes its own the first
    // time they are asked for (childCount).
    int builtChildCount() const { return children.size(); }
    void appendChild(NodetreeItem* item);
    void insertChild(NodetreeItem* item, int index);
    NodetreeItem* removeChild(int index);
    int indexOfChild(const NodetreeItem* item) const { return children.indexOf(const_cast<NodetreeItem*>(item)); }

    bool findShallow(const NodetreeItem* item) const;
    NodetreeItem* findByFullNameShallow(const QString& name);
    NodetreeItem* findByRoleShallow(int role, const QVariant& value);

    bool HasDescription() const;
    void SetDescription(const QString& text);
    QString GetDescription() const;
    void SetToolTip(const QString& text);
    QString GetToolTip() const;
    virtual QString getDisplayedName() const { return displayedName; }
    void setDisplayedName(const QString& name) { displayedName = name; }
    QString getFullName() const { return fullName; }
    void SetIsFullRowItem(bool on) { isFullRowItem = on; }
    void SetIsSpecialNode(bool on) { isSpecialNode = on; }

protected:
    static QVariant foregroundBrush();

    QString* description = nullptr;
    QString displayedName;
    int visibility = 99;
    QString fullName;
    QString* toolTip = nullptr;
    NodetreeItem* parentItem = nullptr;
    QList<NodetreeItem*> children;
    int editorTypeValue = static_cast<int>(EEditorType::None);
    bool childrenLoaded = false;
    bool isFullRowItem = false;
    bool isSpecialNode = false;
    INodetreeModelExtension* extension = nullptr;
};

// A row that stands for one parameter of a device's collection: it caches the
// parameter's properties and latest data snapshot, answers the display roles,
// writes edited values and follows the parameter's change snapshots.
class WIDGETRY_EXPORT NodetreeINodeItem : public NodetreeItem
{
    Q_OBJECT
public:
    // For top-level node-map items: no change connection.
    NodetreeINodeItem(const QSharedPointer<Tunables::ITunables>& collection,
                      const QSharedPointer<Tunables::IParameter>& parameter, const QString& displayedName,
                      INodetreeModelExtension* extension, const QString& fullName, NodetreeItem* parent, bool useUtf8);
    // For every other parameter row: follows the parameter's snapshots.
    NodetreeINodeItem(const QSharedPointer<Tunables::ITunables>& collection,
                      const QSharedPointer<Tunables::IParameter>& parameter, INodetreeModelExtension* extension,
                      const QString& fullName, NodetreeItem* parent, bool useUtf8);
    ~NodetreeINodeItem() override;

    const QSharedPointer<Tunables::IParameter>& node() const { return parameter; }
    const QSharedPointer<Tunables::ITunables>& collection() const { return tunables; }
    // The latest snapshot (value, limits, access); read from the parameter
    // when first asked for, never null.
    QSharedPointer<const Tunables::ParameterData> getParameterData() const;
    void setHighlighter(NodetreeHighlighter* h) { highlighter = h; }
    // The item tells its extension of new snapshots itself (one call instead
    // of a signal connection per row); nodeUpdated() is emitted either way.
    void setNotifiesExtension(bool on) { notifiesExtension = on; }
    // The extension that hands this row its snapshots keeps its own note of
    // where it holds the row here (-1 while it keeps none).
    int extensionSlot() const { return slotInExtension; }
    void setExtensionSlot(int slot) { slotInExtension = slot; }

    static int editorType(QSharedPointer<Tunables::IParameter> parameter);
    // The text column 0 shows for a parameter ("Gain [dB]"), read from the
    // parameter; what data(0, Qt::DisplayRole) gives for its row.
    static QString shownName(Tunables::IParameter& parameter);
    // The rows below a category are made the first time they are asked for;
    // true until then.
    bool rowsPending() const { return !childrenLoaded && parameter; }
    // The parameters of the category's features, read from the collection
    // once: the filter judges the category by them before its rows are made,
    // and the rows are made from them (which takes them).
    const QList<QSharedPointer<Tunables::IParameter>>& childParameters();
    QList<QSharedPointer<Tunables::IParameter>> takeChildParameters();
    int editorType() const override;
    QString getDisplayedName() const override;

    bool isEditable() const;
    bool usePersistentEditor() const { return NodetreeItem::usePersistentEditor(); }
    GenApi::EVisibility getVisibility() override;
    GenApi::EAccessMode getAccessMode() override;
    bool hasChildren() override;
    int childCount() override;
    bool ShowMe(GenApi::EVisibility level) override;
    FilterFacts filterFacts() override;
    int flags(int column) override;
    QVariant GetForegroundRole() override;
    QVariant data(int column, int role) override;
    // Writes column 1's edit value to the parameter; failures are thrown.
    void setData(int column, const QVariant& value, int role) override;
    // The last setData wrote nothing because the integer's limits do not
    // allow the value (the user was told why, nothing was thrown).
    bool lastWriteRefused() const { return !lastRefusalText.isEmpty(); }
    // Why, as the user is told.
    QString lastRefusal() const { return lastRefusalText; }
    // The tool tip's line for a value greyed because the camera streams (a
    // node locked by TLParamsLocked).
    static QString lockedWhileStreamingText();

signals:
    void nodeUpdated(int row, NodetreeINodeItem* item);

public slots:
    void onParameterDataChanged(QSharedPointer<const Tunables::ParameterData> snapshot);

private:
    bool refusesInteger(const QString& text);
    void cacheParameter();
    // The parameter's type, visibility and access decide where the row
    // stands and how it looks; they are read when the item is made. Its
    // value (the snapshot) is read when first shown or asked for: building a
    // tree of thousands of rows reads only the values that reach the screen.
    void readState();
    void takeState(const Tunables::ParameterData& data);
    void loadParameterData() const;
    // The display name and unit, and the editor type (which may need the
    // node's representation), are read when first asked for as well.
    void loadNames() const;
    static void readNames(Tunables::IParameter& parameter, QString& displayName, QString& unit);
    static QString composeShownName(const QString& displayName, const QString& unit);
    // The texts only a tool tip or the description pane shows are read on
    // first use: building a tree of thousands of rows reads none of them.
    void loadTexts();
    bool isCategory() const;
    QVariant composeToolTip();

    QSharedPointer<Tunables::ITunables> tunables;
    QSharedPointer<Tunables::IParameter> parameter;
    mutable QSharedPointer<const Tunables::ParameterData> parameterData;
    Tunables::EParameterType parameterType = Tunables::EParameterType::None;
    int parameterVisibility = 99;
    bool readable = false;
    bool writeable = false;
    bool implemented = false;
    bool useUtf8 = false;
    QString lastRefusalText;
    NodetreeHighlighter* highlighter = nullptr;
    mutable QString unit;
    mutable bool namesLoaded = false;
    bool adoptsDisplayName = false;
    mutable bool editorTypeKnown = false;
    QString descriptionText;
    QString toolTipText;
    QString docuUrl;
    bool textsLoaded = false;
    bool notifiesExtension = false;
    // The extension hands this row the parameter's snapshots (no connection
    // of its own).
    bool rowOfExtension = false;
    int slotInExtension = -1;
    mutable QString displayName;
    QString name;
    // Limits correction of out-of-range values to one write per burst.
    bool correctionPending = false;
    QList<QSharedPointer<Tunables::IParameter>> featureParameters;
    bool featureParametersRead = false;
};

Q_DECLARE_METATYPE(NodetreeINodeItem*)

// The root of the favourites subtree; its full name is "FavoritesTopLevel".
class WIDGETRY_EXPORT NodetreeFavoritesItem : public NodetreeItem
{
    Q_OBJECT
public:
    NodetreeFavoritesItem(const QString& displayedName, INodetreeModelExtension* extension, NodetreeItem* parent);

    int editorType() const override { return static_cast<int>(EEditorType::None); }
    bool isEditable() const { return false; }
    bool usePersistentEditor() const { return false; }
    bool ShowMe(GenApi::EVisibility) override { return true; }
    GenApi::EAccessMode getAccessMode() override { return GenApi::RW; }
    GenApi::EVisibility getVisibility() override { return GenApi::Beginner; }
    QVariant GetForegroundRole() override { return QVariant(); }
    int flags(int column) override;
    QVariant data(int column, int role) override;
    FilterFacts filterFacts() override;
};
