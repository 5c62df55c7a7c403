#pragma once

#include "updatedialogbase.h"

#include <DeviceRoster/FirmwareUpdate.h>

#include <QPointer>
#include <QPushButton>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

struct Ui_CameraSelectionDialogUi;
struct Ui_UpdateSelectionDialogUi;
struct Ui_UpdateSummaryDialogUi;
struct Ui_FirmwareUpdateDialogUi;
struct Ui_ResultSummaryDialogUi;

// Step 1: the camera tree with check boxes, a refresh button and Next.
class CCameraSelectionDialog : public CUpdateDialogBase
{
    Q_OBJECT
public:
    explicit CCameraSelectionDialog(QWidget* parent);
    ~CCameraSelectionDialog() override;

    void setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model) override;
    virtual void updateNextButton(bool enable);

Q_SIGNALS:
    void nextClicked();
    void refreshCamTreeClicked();

protected Q_SLOTS:
    void dialogButtonClicked(QAbstractButton* pButton) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui_CameraSelectionDialogUi* m_ui;
    QPushButton* m_nextButton = nullptr;
};

// Step 2: the package path, its details and whether it fits.
class CUpdateSelectionDialog : public CUpdateDialogBase
{
    Q_OBJECT
public:
    explicit CUpdateSelectionDialog(QWidget* parent);
    ~CUpdateSelectionDialog() override;

    // Without a reason, an incompatible package is named as not meant for the
    // camera; a package that cannot be read at all gives its reason.
    void updateCompatibility(bool compatible, bool noFile, const QString& reason = QString());
    void updateFirmwareUpdateInfo(const QVector<QSharedPointer<Plugin::DeviceRoster::IFirmwareUpdateInfo>>& updates,
                                  bool noFile);
    void updateFileSelection(const QString& path);
    void setVardekSupportUrl(const QString& url);

public Q_SLOTS:
    void setVisible(bool visible) override;

Q_SIGNALS:
    void backClicked();
    void nextClicked();
    void browseClicked();
    void pathChanged(QString path);

protected Q_SLOTS:
    void dialogButtonClicked(QAbstractButton* button) override;

protected:
    // Return in the path field checks the typed path; it does not press the
    // default button (Next), so the package's texts are seen first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui_UpdateSelectionDialogUi* m_ui;
    QPointer<QPushButton> m_nextButton;
    QString m_notCompatibleText;
};

// Step 3: the cameras to update with current and new firmware.
class CUpdateSummaryDialog : public CUpdateDialogBase
{
    Q_OBJECT
public:
    static const int DEFAULT_COLUMN_WIDTH_DISPLAY_NAME = 115;
    static const int DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE = 142;
    static const int DEFAULT_COLUMN_WIDTH_SELECTED_FIRMWARE = 148;
    static const int DEFAULT_COLUMN_WIDTH_UPDATE_DETAILS = 105;

    explicit CUpdateSummaryDialog(QWidget* parent);
    ~CUpdateSummaryDialog() override;

    void setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model) override;
    virtual void updateNextButton(bool enable);
    void updateDowngradeInfo(bool show);
    void updateSidegradeInfo(bool show);

Q_SIGNALS:
    void backClicked();
    void nextClicked();

protected Q_SLOTS:
    void dialogButtonClicked(QAbstractButton* button) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns scaled to the tree, none narrower than its caption.
    void layOutColumns();

    Ui_UpdateSummaryDialogUi* m_ui;
    QPushButton* m_nextButton = nullptr;
};

// Step 4: progress of the updates and Cancel.
class CFirmwareUpdateDialog : public CUpdateDialogBase
{
    Q_OBJECT
public:
    static const int DEFAULT_COLUMN_WIDTH_DISPLAY_NAME = 94;
    static const int DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE = 142;
    static const int DEFAULT_COLUMN_WIDTH_SELECTED_FIRMWARE = 148;
    static const int DEFAULT_COLUMN_WIDTH_UPDATE_STATUS = 126;

    explicit CFirmwareUpdateDialog(QWidget* parent);
    ~CFirmwareUpdateDialog() override;

    void setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model) override;
    void updateOverallProgress(int current, int total);
    void updateProgress(int value, int maximum);
    void enableButtons(bool enable);

protected Q_SLOTS:
    void dialogButtonClicked(QAbstractButton* pButton) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns scaled to the tree, none narrower than its caption.
    void layOutColumns();

    Ui_FirmwareUpdateDialogUi* m_ui;
    QPushButton* m_cancelButton = nullptr;
};

// Step 5: the results, the log link and, after a failure, the error.
class CResultSummaryDialog : public CUpdateDialogBase
{
    Q_OBJECT
public:
    static const int DEFAULT_COLUMN_WIDTH_DISPLAY_NAME = 185;
    static const int DEFAULT_COLUMN_WIDTH_CURRENT_FIRMWARE = 152;
    static const int DEFAULT_COLUMN_WIDTH_UPDATE_RESULT = 173;

    explicit CResultSummaryDialog(QWidget* parent);
    ~CResultSummaryDialog() override;

    void setModel(QSharedPointer<Model::CFirmwareUpdateTreeModel> model) override;
    void setInfoTextData(const QString& supportAddress, const QString& logFile);
    void setErrorTextData(const QString& message, bool noneSkipped);
    void updateView();

Q_SIGNALS:
    void nextClicked();

protected Q_SLOTS:
    void dialogButtonClicked(QAbstractButton* pButton) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The columns scaled to the tree, none narrower than its caption.
    void layOutColumns();

    Ui_ResultSummaryDialogUi* m_ui;
};

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
