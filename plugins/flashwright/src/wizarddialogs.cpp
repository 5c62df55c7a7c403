/*
 * Implements the five wizard pages and the helpers they share. A page turns clicks into signals
 * and gets its content through setters; what follows a click is decided outside. The pages with a
 * tree wire it in the first setModel call that finds the view without a model: columns are hidden,
 * delegates set and widths laid out. Later calls only expand the rows again and store the model.
 * Three of the pages lay out their columns with scaleColumns, at that first call and at every
 * resize.
 */
#include "wizarddialogs.h"

#include "treeviewdelegates.h"
#include "treeviewheaderstyle.h"
#include "wizardforms.h"

#include <QAbstractItemDelegate>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>
#include <QUrl>

#include <functional>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

using Entity::CFirmwareUpdateEntity;

namespace {

// The width a column needs to show its header caption whole: the bold
// caption, the inset the header style gives every section but the first,
// the sort arrow where one is shown, and the separator.
int headerCaptionWidth(const QTreeView* view, int column)
{
    const QAbstractItemModel* model = view->model();
    // Zero means that the column has no minimum of its own; an empty caption below gives the same.
    if (!model)
        return 0;
    const QString caption = model->headerData(column, Qt::Horizontal).toString();
    if (caption.isEmpty())
        return 0;
    const QHeaderView* header = view->header();
    // The 11 is the inset from CTreeViewHeaderStyle::subElementRect and must change with it. A
    // caption of 70 pixels in the second column needs 70 + 11 + 4 = 85.
    int width = header->fontMetrics().horizontalAdvance(caption) + (header->visualIndex(column) > 0 ? 11 : 0) + 4;
    // The arrow begins 5 pixels after the caption and is 10 wide, so 16 leaves one pixel over. The
    // 85 above becomes 101.
    if (header->isSortIndicatorShown())
        width += 16;
    return width;
}

// The width the widest name of the tree's first column needs.
int namesWidth(QTreeView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return 0;
    // The delegates' sizeHint expects an option like the one the view passes when it paints, so
    // font, icon size and features are filled in by hand.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    int widest = 0;
    // Only the top-level rows are measured.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        widest = qMax(widest, view->itemDelegate(index)->sizeHint(option, index).width());
    }
    // The indentation is added because the branch area takes its room from the first column. A
    // widest name of 150 with an indentation of 20 gives 178; an empty model still gives 28.
    return widest + (view->rootIsDecorated() ? view->indentation() : 0) + 8;
}

// Column widths scaled to the tree's width, none narrower than its header
// caption (the names' column not narrower than its names either, as far as
// half the width allows): what the narrow columns need beyond their share
// comes from the others in proportion to their shares. The last column takes
// the rest.
void scaleColumns(QTreeView* view, const QList<QPair<int, int>>& columns)
{
    const int width = view->width();
    // Where every column's caption and texts fit, each column is as wide as
    // they need and the last one takes the rest: no text is cut while
    // another column has room to spare.
    {
        QVector<int> need;
        int needed = 0;
        for (const auto& column : columns) {
            // QTreeView declares this method protected while its base class has it public, hence
            // the call through the base type.
            const int texts = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column.first);
            need << qMax(headerCaptionWidth(view, column.first), texts);
            needed += need.last();
        }
        // Without a model all needs would be zero and would seem to fit, so that case goes on to
        // the shares. With a width of 600 and needs of 200, 100, 100 and 120, which make 520, the
        // last column gets 120 + 80 = 200.
        if (view->model() && needed <= width) {
            for (int i = 0; i < columns.size(); ++i)
                view->setColumnWidth(columns[i].first, i + 1 == columns.size() ? need[i] + width - needed : need[i]);
            return;
        }
    }
    // The shares are laid out for a tree of the default width.
    int spare = int(CUpdateDialogBase::DEFAULT_TREE_VIEW_WIDTH);
    // What the shares leave of the default width counts as a share that belongs to no column.
    // Shares of 200, 100, 100 and 100 leave 12.
    for (const auto& column : columns)
        spare -= column.second;
    // A value of -1 marks a column that still scales; any other value is its fixed width.
    QVector<int> held(columns.size(), -1);
    int otherCaptions = 0;
    for (const auto& column : columns)
        if (column.first != 0)
            otherCaptions += headerCaptionWidth(view, column.first);
    // A column's share of what the columns held at their caption's width leave.
    auto scaled = [&](int i) {
        // For a width of 400, shares of 200, 100, 100 and 100 and a spare of 12, the first column
        // gets 200 / 512 * 400 = 156 and the others 78 each. Once one of the others is held at 90,
        // 310 pixels and 412 shares remain, which gives 150 and 75.
        int free = width;
        int shares = spare;
        for (int j = 0; j < columns.size(); ++j) {
            if (held[j] >= 0)
                free -= held[j];
            else
                shares += columns[j].second;
        }
        return int(float(columns[i].second) / float(shares) * float(free));
    };
    // Holding one column narrows the rest, which can push a column checked earlier below its
    // minimum: in the example above, one that needs 76 fits at 78 but no longer at 75. So the
    // passes repeat until nothing changes. A held column is never released, so the loop must end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < columns.size(); ++i) {
            int minimum = headerCaptionWidth(view, columns[i].first);
            // The cameras' names show whole, up to half the tree's width
            // and as far as the other captions keep theirs.
            if (columns[i].first == 0)
                minimum = qMax(minimum, qMin(namesWidth(view), qMin(width / 2, width - otherCaptions)));
            if (held[i] < 0 && scaled(i) < minimum) {
                held[i] = minimum;
                changed = true;
            }
        }
    }
    int used = 0;
    for (int i = 0; i < columns.size(); ++i) {
        int w = held[i] >= 0 ? held[i] : scaled(i);
        // The last column also takes the pixels lost by rounding down. Where nothing is left it
        // keeps its caption's width, and the columns together are then wider than the tree.
        if (i + 1 == columns.size())
            w = qMax(width - used, headerCaptionWidth(view, columns[i].first));
        view->setColumnWidth(columns[i].first, w);
        used += w;
    }
}

// Runs what the clicked button's role in the page's button box stands for.
void dispatchButton(QDialogButtonBox* box, QAbstractButton* button, const std::function<void()>& accept,
                    const std::function<void()>& reject, const std::function<void()>& destructive = {})
{
    if (!button)
        return;
    // The roles only tell the buttons apart. On pages with a Back button, Back has the accept role
    // and Next the destructive one; on pages without it, Next has the accept role. Each caller
    // therefore passes its own actions, and an empty one makes the click do nothing.
    const auto role = box->buttonRole(button);
    if (role == QDialogButtonBox::AcceptRole && accept)
        accept();
    else if (role == QDialogButtonBox::RejectRole && reject)
        reject();
    else if (role == QDialogButtonBox::DestructiveRole && destructive)
        destructive();
}

void setDefaultButton(QPushButton* button, bool enable)
{
    if (!button)
        return;
    // The default mark goes with the enabled state, so that the Enter key is not tied to a
    // disabled button.
    button->setEnabled(enable);
    button->setDefault(enable);
    button->setAutoDefault(enable);
}

} // namespace

// ---------------------------------------------------------------------------

CCameraSelectionDialog::CCameraSelectionDialog(QWidget* parent)
    : CUpdateDialogBase(parent), m_ui(new Ui_CameraSelectionDialogUi)
{
    m_ui->setupUi(this);
    m_nextButton = m_ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::AcceptRole);
    m_nextButton->setDefault(true);
    // A view without a model is how setModel recognises that the tree still has to be set up.
    m_ui->cameraTreeView->setModel(nullptr);
    m_ui->cameraTreeView->setHeader(new CTreeViewHeaderView);
    connect(m_ui->refreshButton, &QPushButton::clicked, this, &CCameraSelectionDialog::refreshCamTreeClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &CCameraSelectionDialog::dialogButtonClicked);
}

CCameraSelectionDialog::~CCameraSelectionDialog()
{
    disconnect(m_ui->refreshButton, nullptr, this, nullptr);
    disconnect(m_ui->buttonBox, nullptr, this, nullptr);
    // The view holds a plain pointer to its model, while the shared pointer in the base class may
    // let go of the model before the view is destroyed. The view therefore gives it up first.
    m_ui->cameraTreeView->setModel(nullptr);
    delete m_ui;
}

void CCameraSelectionDialog::setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    QTreeView* view = m_ui->cameraTreeView;
    // The first call needs a real model: from then on the proxy counts as the view's model, and a
    // later call does not change its source.
    if (!view->model()) {
        auto* proxy = new QSortFilterProxyModel(view);
        proxy->setSourceModel(model.data());
        view->setModel(proxy);
        // Only the names stay visible. The columns can be hidden only after the view has its
        // model, because the header has no sections before that.
        for (int column = 1; column <= 8; ++column)
            view->hideColumn(column);
        // The view does not take ownership of a delegate, so the delegate gets the view as its
        // parent and goes with it. The other pages do the same.
        view->setItemDelegateForColumn(0, new CTreeViewCameraSelectionDelegate(view));
    }
    // Rows added since the last call start collapsed, so this runs every time and not only at the
    // set-up.
    view->expandAll();
    view->sortByColumn(0, Qt::AscendingOrder);
    CUpdateDialogBase::setModel(model);
}

void CCameraSelectionDialog::updateNextButton(bool enable) { setDefaultButton(m_nextButton, enable); }

void CCameraSelectionDialog::dialogButtonClicked(QAbstractButton* pButton)
{
    dispatchButton(
        m_ui->buttonBox, pButton, [this] { emit nextClicked(); }, [this] { emit closeClicked(); });
}

void CCameraSelectionDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The one visible column spans the whole tree.
    m_ui->cameraTreeView->setColumnWidth(0, m_ui->cameraTreeView->width());
}

// ---------------------------------------------------------------------------

CUpdateSelectionDialog::CUpdateSelectionDialog(QWidget* parent)
    : CUpdateDialogBase(parent), m_ui(new Ui_UpdateSelectionDialogUi)
{
    m_ui->setupUi(this);
    // This label renders markup and opens links, so text must be escaped before it is set here, as
    // updateFirmwareUpdateInfo does.
    m_ui->updateNotesTextLabel->setTextFormat(Qt::RichText);
    m_ui->updateNotesTextLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_ui->updateNotesTextLabel->setOpenExternalLinks(true);
    // Package texts are shown as they stand, never as markup.
    m_ui->updateDescriptionTextLabel->setTextFormat(Qt::PlainText);
    m_ui->updateVersionTextLabel->setTextFormat(Qt::PlainText);
    m_ui->updateFileLineEdit->setText(QDir::toNativeSeparators(QDir::homePath()));
    m_ui->buttonBox->addButton(tr("Back"), QDialogButtonBox::AcceptRole);
    m_nextButton = m_ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::DestructiveRole);
    m_nextButton->setDefault(true);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &CUpdateSelectionDialog::browseClicked);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &CUpdateSelectionDialog::dialogButtonClicked);
    // textEdited reports the user's typing only. A path set by updateFileSelection is not sent
    // back as a change.
    connect(m_ui->updateFileLineEdit, &QLineEdit::textEdited, this, &CUpdateSelectionDialog::pathChanged);
    m_ui->updateFileLineEdit->installEventFilter(this);
}

bool CUpdateSelectionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->updateFileLineEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit pathChanged(m_ui->updateFileLineEdit->text());
            // The key press ends here. Passed on, it would reach the dialog and click the default
            // button, so Enter in the path line would also leave the page.
            return true;
        }
    }
    return CUpdateDialogBase::eventFilter(watched, event);
}

CUpdateSelectionDialog::~CUpdateSelectionDialog()
{
    disconnect(m_ui->browseButton, nullptr, this, nullptr);
    disconnect(m_ui->buttonBox, nullptr, this, nullptr);
    delete m_ui;
}

void CUpdateSelectionDialog::setVisible(bool visible)
{
    // The path is reported before the page appears, so a directly connected receiver can update
    // the texts and the Next button first. As this happens at each showing, a file changed in the
    // meantime is looked at again.
    if (visible)
        emit pathChanged(m_ui->updateFileLineEdit->text());
    QDialog::setVisible(visible);
}

void CUpdateSelectionDialog::dialogButtonClicked(QAbstractButton* button)
{
    dispatchButton(
        m_ui->buttonBox, button, [this] { emit backClicked(); }, [this] { emit closeClicked(); },
        [this] { emit nextClicked(); });
}

void CUpdateSelectionDialog::updateCompatibility(bool compatible, bool noFile, const QString& reason)
{
    // Three cases: a fitting package enables Next and hides the error, an unfit one disables Next
    // and shows the error, and with no file Next is disabled without an error.
    const bool showError = !compatible && !noFile;
    // The form's own text is kept at the first call, before the line below can overwrite it, and
    // returns whenever no reason is given.
    if (m_notCompatibleText.isNull())
        m_notCompatibleText = m_ui->errorTextLabel->text();
    m_ui->errorTextLabel->setText(reason.isEmpty() ? m_notCompatibleText : reason.toHtmlEscaped());
    m_ui->errorIconLabel->setVisible(showError);
    m_ui->errorTextLabel->setVisible(showError);
    if (m_nextButton)
        m_nextButton->setEnabled(compatible && !noFile);
}

void CUpdateSelectionDialog::updateFirmwareUpdateInfo(
    const QVector<QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo>>& updates, bool noFile)
{
    // Without packages the version and notes rows disappear, and the description says which of the
    // two cases it is.
    if (updates.isEmpty()) {
        m_ui->updateDescriptionTextLabel->setText(noFile ? tr("No file selected") : tr("No details available"));
        for (QLabel* label : {m_ui->updateVersionLabel, m_ui->updateVersionTextLabel, m_ui->updateNotesLabel,
                              m_ui->updateNotesTextLabel})
            label->hide();
        return;
    }
    // Only the first package of the list is described. The rows hidden above come back here where
    // their text is not empty.
    const auto& first = updates.first();
    const QString description = first->getDescription();
    m_ui->updateDescriptionTextLabel->setText(description.isEmpty() ? tr("No details available") : description);
    const QString version = first->getVersion();
    m_ui->updateVersionTextLabel->setText(version);
    m_ui->updateVersionLabel->setVisible(!version.isEmpty());
    m_ui->updateVersionTextLabel->setVisible(!version.isEmpty());
    const QString notes = first->getReleaseNotes();
    m_ui->updateNotesLabel->setVisible(!notes.isEmpty());
    m_ui->updateNotesTextLabel->setVisible(!notes.isEmpty());
    // Notes that name a web address become one link to it; the package is
    // untrusted, so only a plain http(s) address makes a link and any other
    // text is shown escaped.
    const QUrl url(notes.trimmed(), QUrl::StrictMode);
    // QUrl gives the scheme in lower case, so an address written in capitals passes too. Notes
    // with words around the address do not parse as a single web address and are shown as text.
    const bool link = notes.contains(QLatin1String("http"), Qt::CaseInsensitive) && url.isValid()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && !url.host().isEmpty();
    // Encoding and escaping keep a quote in the address from ending the href attribute. In the
    // other branch the text is escaped before the line breaks are put in; the reverse order would
    // show the break tags as text.
    if (link)
        m_ui->updateNotesTextLabel->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), tr("Firmware Release Notes")));
    else
        m_ui->updateNotesTextLabel->setText(notes.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")));
}

void CUpdateSelectionDialog::updateFileSelection(const QString& path)
{
    // Setting the text moves the cursor to the end, so while the user is typing an unchanged path
    // must not be set again.
    if (m_ui->updateFileLineEdit->text() != path)
        m_ui->updateFileLineEdit->setText(path);
}

void CUpdateSelectionDialog::setVardekSupportUrl(const QString& url)
{
    m_ui->infoTextLabel->setText(
        tr("To update the firmware of your cameras, you need a firmware update file from <a href=\"%1\">Vardek "
           "Support</a>.")
            .arg(url.toHtmlEscaped()));
}

// ---------------------------------------------------------------------------

CUpdateSummaryDialog::CUpdateSummaryDialog(QWidget* parent)
    : CUpdateDialogBase(parent), m_ui(new Ui_UpdateSummaryDialogUi)
{
    m_ui->setupUi(this);
    m_ui->cameraTreeView->setModel(nullptr);
    m_ui->cameraTreeView->setHeader(new CTreeViewHeaderView);
    m_ui->buttonBox->addButton(tr("Back"), QDialogButtonBox::AcceptRole);
    m_nextButton = m_ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::DestructiveRole);
    m_nextButton->setDefault(true);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &CUpdateSummaryDialog::dialogButtonClicked);
}

CUpdateSummaryDialog::~CUpdateSummaryDialog()
{
    disconnect(m_ui->buttonBox, nullptr, this, nullptr);
    m_ui->cameraTreeView->setModel(nullptr);
    delete m_ui;
}

void CUpdateSummaryDialog::setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    QTreeView* view = m_ui->cameraTreeView;
    // A null model leaves the view untouched, so the set-up still happens at the first call that
    // brings one.
    if (!view->model() && model) {
        view->setModel(model.data());
        // Columns 0, 3, 4 and 5 stay visible. layOutColumns names the same four, and both lists
        // must change together.
        for (int column : {1, 2, 6, 7, 8})
            view->hideColumn(column);
        view->setItemDelegateForColumn(0, new CTreeViewCameraSelectionDelegate(view));
        view->setItemDelegateForColumn(3, new CTreeViewLabelDelegate(view));
        view->setItemDelegateForColumn(4, new CTreeViewLabelDelegate(view));
        view->setItemDelegateForColumn(5, new CTreeViewDetailsDelegate(view));
        layOutColumns();
    }
    view->expandAll();
    CUpdateDialogBase::setModel(model);
}

void CUpdateSummaryDialog::updateNextButton(bool enable) { setDefaultButton(m_nextButton, enable); }

namespace {

void showRow(QLabel* icon, QLabel* text, QSpacerItem* spacer, QLayout* layout, bool show)
{
    icon->setVisible(show);
    text->setVisible(show);
    // A spacer cannot be hidden like a widget, so it shrinks to no height. The layout does not
    // notice a changed spacer by itself and has to be invalidated.
    spacer->changeSize(0, show ? 13 : 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->invalidate();
}

} // namespace

void CUpdateSummaryDialog::updateDowngradeInfo(bool show)
{
    showRow(m_ui->warningIconLabel_1, m_ui->warningTextLabel_1, m_ui->downgradeSpacer, m_ui->contentVerticalLayout,
            show);
}

void CUpdateSummaryDialog::updateSidegradeInfo(bool show)
{
    showRow(m_ui->warningIconLabel_2, m_ui->warningTextLabel_2, m_ui->sidegradeSpacer, m_ui->contentVerticalLayout,
            show);
}

void CUpdateSummaryDialog::dialogButtonClicked(QAbstractButton* button)
{
    dispatchButton(
        m_ui->buttonBox, button, [this] { emit backClicked(); }, [this] { emit closeClicked(); },
        [this] { emit nextClicked(); });
}

void CUpdateSummaryDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutColumns();
}

void CUpdateSummaryDialog::layOutColumns()
{
    // Each pair is a model column and its share of the default width. The order matters, as the
    // last pair takes the remaining width.
    scaleColumns(m_ui->cameraTreeView,
                 {{0, DEFAULT_COLUMN_WIDTH_DISPLAY_NAME},
                  {3, DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE},
                  {4, DEFAULT_COLUMN_WIDTH_SELECTED_FIRMWARE},
                  {5, DEFAULT_COLUMN_WIDTH_UPDATE_DETAILS}});
}

// ---------------------------------------------------------------------------

CFirmwareUpdateDialog::CFirmwareUpdateDialog(QWidget* parent)
    : CUpdateDialogBase(parent), m_ui(new Ui_FirmwareUpdateDialogUi)
{
    m_ui->setupUi(this);
    m_ui->cameraTreeView->setModel(nullptr);
    m_ui->cameraTreeView->setHeader(new CTreeViewHeaderView);
    m_cancelButton = m_ui->buttonBox->button(QDialogButtonBox::Cancel);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &CFirmwareUpdateDialog::dialogButtonClicked);
}

CFirmwareUpdateDialog::~CFirmwareUpdateDialog()
{
    disconnect(m_ui->buttonBox, nullptr, this, nullptr);
    m_ui->cameraTreeView->setModel(nullptr);
    delete m_ui;
}

void CFirmwareUpdateDialog::setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    QTreeView* view = m_ui->cameraTreeView;
    if (!view->model() && model) {
        view->setModel(model.data());
        // Columns 0, 3, 4 and 6 stay visible, in step with this page's layOutColumns.
        for (int column : {1, 2, 5, 7, 8})
            view->hideColumn(column);
        for (int column : {0, 3, 4})
            view->setItemDelegateForColumn(column, new CTreeViewLabelDelegate(view));
        view->setItemDelegateForColumn(6, new CTreeViewStatusDelegate(view));
        layOutColumns();
    }
    view->expandAll();
    CUpdateDialogBase::setModel(model);
}

void CFirmwareUpdateDialog::dialogButtonClicked(QAbstractButton* pButton)
{
    // Only a button with the reject role acts on this page; the accept action is left empty.
    dispatchButton(m_ui->buttonBox, pButton, {}, [this] { emit closeClicked(); });
}

void CFirmwareUpdateDialog::updateOverallProgress(int current, int total)
{
    m_ui->progressIndicatorLabel->setText(QStringLiteral("%1/%2").arg(current).arg(total));
}

void CFirmwareUpdateDialog::updateProgress(int value, int maximum)
{
    // The range comes before the value because the progress bar ignores a value outside its range.
    // A maximum of 0 makes it show a busy indicator.
    m_ui->progressBar->setMinimum(0);
    m_ui->progressBar->setMaximum(maximum);
    m_ui->progressBar->setValue(value);
}

void CFirmwareUpdateDialog::enableButtons(bool enable)
{
    setDefaultButton(m_cancelButton, enable);
    // The flags are built anew each time, so the title bar has a close button only while closing
    // is enabled.
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
    if (enable)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // Changing the window flags hides the window, so it must be shown again. A call therefore also
    // shows a page that was hidden before.
    show();
}

void CFirmwareUpdateDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutColumns();
}

void CFirmwareUpdateDialog::layOutColumns()
{
    scaleColumns(m_ui->cameraTreeView,
                 {{0, DEFAULT_COLUMN_WIDTH_DISPLAY_NAME},
                  {3, DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE},
                  {4, DEFAULT_COLUMN_WIDTH_SELECTED_FIRMWARE},
                  {6, DEFAULT_COLUMN_WIDTH_UPDATE_STATUS}});
}

// ---------------------------------------------------------------------------

CResultSummaryDialog::CResultSummaryDialog(QWidget* parent)
    : CUpdateDialogBase(parent), m_ui(new Ui_ResultSummaryDialogUi)
{
    m_ui->setupUi(this);
    m_ui->cameraTreeView->setModel(nullptr);
    m_ui->cameraTreeView->setHeader(new CTreeViewHeaderView);
    m_ui->buttonBox->addButton(tr("Next"), QDialogButtonBox::AcceptRole);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &CResultSummaryDialog::dialogButtonClicked);
}

CResultSummaryDialog::~CResultSummaryDialog()
{
    disconnect(m_ui->buttonBox, nullptr, this, nullptr);
    m_ui->cameraTreeView->setModel(nullptr);
    delete m_ui;
}

void CResultSummaryDialog::setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model)
{
    QTreeView* view = m_ui->cameraTreeView;
    if (!view->model() && model) {
        view->setModel(model.data());
        // Columns 0, 3 and 7 stay visible, in step with this page's layOutColumns.
        for (int column : {1, 2, 4, 5, 6, 8})
            view->hideColumn(column);
        view->setItemDelegateForColumn(0, new CTreeViewLabelDelegate(view));
        view->setItemDelegateForColumn(3, new CTreeViewLabelDelegate(view));
        view->setItemDelegateForColumn(7, new CTreeViewResultDelegate(view));
        layOutColumns();
    }
    view->expandAll();
    CUpdateDialogBase::setModel(model);
}

void CResultSummaryDialog::dialogButtonClicked(QAbstractButton* pButton)
{
    dispatchButton(
        m_ui->buttonBox, pButton, [this] { emit nextClicked(); }, [this] { emit closeClicked(); });
}

void CResultSummaryDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutColumns();
}

void CResultSummaryDialog::layOutColumns()
{
    scaleColumns(m_ui->cameraTreeView,
                 {{0, DEFAULT_COLUMN_WIDTH_DISPLAY_NAME},
                  {3, DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE},
                  {7, DEFAULT_COLUMN_WIDTH_UPDATE_RESULT}});
}

void CResultSummaryDialog::setInfoTextData(const QString& supportAddress, const QString& logFile)
{
    // The link's text is the file's path: where no program opens the link,
    // the user still reads where the file is.
    const QString log = QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(QUrl::fromLocalFile(logFile).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                 QDir::toNativeSeparators(logFile).toHtmlEscaped());
    // Both values go into one arg() call, which fills the places in a single pass. In chained
    // calls, a per cent sign followed by digits in the log path could be taken for a place marker.
    m_ui->infoTextLabel_3->setText(tr("For more information, see the log file %1. If you require assistance, contact "
                                      "the <a href=\"%2\">Vardek Support</a>.")
                                       .arg(log, supportAddress.toHtmlEscaped()));
    m_ui->infoTextLabel_2->setText(tr("See the log file %1 for more information.").arg(log));
}

void CResultSummaryDialog::setErrorTextData(const QString& message, bool noneSkipped)
{
    const QString text = noneSkipped ? tr("An error has occurred during the update.<br>Error message: %1.")
                                     : tr("An error has occurred during the update. The subsequent updates have "
                                          "been skipped.<br>Error message: %1.");
    // The text ends the message with its own full stop.
    QString shown = message;
    // One full stop is dropped, so "Timeout." is shown with a single stop and not with two.
    if (shown.endsWith(QLatin1Char('.')))
        shown.chop(1);
    m_ui->errorTextLabel->setText(text.arg(shown.toHtmlEscaped()));
}

void CResultSummaryDialog::updateView()
{
    // Without a model the counts stay zero and the page takes its success form.
    int failed = 0, succeeded = 0, skipped = 0;
    if (getModel())
        getModel()->getModelStatistics(failed, succeeded, skipped);
    // Only failures switch the page to its error form; skipped updates alone do not.
    const bool ok = failed < 1;
    // The list needs a single element type, hence the casts from the different label and icon
    // members to QWidget.
    for (QWidget* widget : {static_cast<QWidget*>(m_ui->infoIconLabel_1), static_cast<QWidget*>(m_ui->infoTextLabel_1),
                            static_cast<QWidget*>(m_ui->infoIconLabel_2), static_cast<QWidget*>(m_ui->infoTextLabel_2)})
        widget->setVisible(ok);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_ui->errorIconLabel), static_cast<QWidget*>(m_ui->errorTextLabel),
          static_cast<QWidget*>(m_ui->infoIconLabel_3), static_cast<QWidget*>(m_ui->infoTextLabel_3),
          static_cast<QWidget*>(m_ui->failedUpdatesLabel), static_cast<QWidget*>(m_ui->skippedUpdatesLabel)})
        widget->setVisible(!ok);
    m_ui->successfulUpdatesLabel->setVisible(true);
    // The spacer keeps its 16 pixels only in the success form, and the layout is invalidated for
    // the same reason as in showRow.
    m_ui->resultSpacer->changeSize(0, ok ? 16 : 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ui->contentVerticalLayout->invalidate();
    m_ui->failedUpdatesLabel->setText(tr("Failed updates:") + QStringLiteral(" %1").arg(failed));
    m_ui->successfulUpdatesLabel->setText(tr("Successful updates:") + QStringLiteral(" %1").arg(succeeded));
    m_ui->skippedUpdatesLabel->setText(tr("Skipped updates:") + QStringLiteral(" %1").arg(skipped));
    // The rows are painted on the viewport, so the repaint is asked of it and not of the view.
    m_ui->cameraTreeView->viewport()->update();
}

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
