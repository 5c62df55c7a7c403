#pragma once

#include "Widgetry/WidgetryGlobal.h"

#include <QList>
#include <QMessageBox>

class QAbstractButton;
class QCheckBox;

// A message box with a check box "Don't show this dialog again". When the
// user ticks it and answers with a button that may be remembered, the answer
// is stored under the box's id (group "DoNotShowAgain" of the application's
// settings); later boxes with that id answer exec() at once without showing.
class WIDGETRY_EXPORT MessageBoxCheckable : public QMessageBox
{
    Q_OBJECT
public:
    MessageBoxCheckable(const QString& id, QWidget* parent = nullptr);
    MessageBoxCheckable(const QString& id, QMessageBox::Icon icon, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons = NoButton, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    QMessageBox::StandardButtons saveResultOnButton() const { return m_saveResultStandardButtons; }
    void setSaveResultOnButton(QMessageBox::StandardButtons buttons) { m_saveResultStandardButtons = buttons; }
    void setSaveResultOnButton(QAbstractButton* button);

    QString checkBoxText() const { return m_checkBoxLabel; }
    void setCheckBoxText(const QString& text);

    // Stores the answer when the check box exists and is ticked.
    void saveDoNotShowAgain(int answer);
    // Forgets the answer of this box's id; false for an empty id.
    bool reset();
    // Forgets every remembered answer.
    static bool resetAll();

public slots:
    int exec() override;
    void done(int result) override;

private:
    void addCheckBox();
    void onFinished(int result);

    QString m_dialogId;
    int m_storedAnswer = -1;
    QCheckBox* m_checkBox = nullptr;
    QString m_checkBoxLabel;
    QMessageBox::StandardButtons m_saveResultStandardButtons = NoButton;
    QList<QAbstractButton*> m_saveResultButtons;
};
