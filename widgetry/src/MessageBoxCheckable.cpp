/*
 * A message box that can remember its answer in QSettings and skip itself next time. The
 * constructor reads the answer stored under the dialog id, and exec returns it at once if there is
 * one. Otherwise exec adds the check box and shows the dialog; the finished signal then leads to
 * onFinished, which saves the result if the button qualifies and the box is checked.
 */
#include "Widgetry/MessageBoxCheckable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHash>
#include <QPixmap>
#include <QSettings>

namespace {

const char settingsGroup[] = "DoNotShowAgain";

QPixmap pixmapForIcon(QMessageBox::Icon icon)
{
    static const QHash<int, QString> files = {
        {QMessageBox::Information, QStringLiteral(":/widgetry/Resources/Info_32.png")},
        {QMessageBox::Warning, QStringLiteral(":/widgetry/Resources/Warning_16_black.png")},
        {QMessageBox::Critical, QStringLiteral(":/widgetry/Resources/Error_32.png")},
        {QMessageBox::Question, QStringLiteral(":/widgetry/Resources/Question_32.png")},
    };
    // An icon without an entry, such as NoIcon, gives a null pixmap.
    const QString file = files.value(icon);
    return file.isEmpty() ? QPixmap() : QPixmap(file);
}

int readStoredAnswer(const QString& id)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    // -1 means that no answer is stored, and exec tests for exactly this value.
    const int answer = settings.value(id, -1).toInt();
    settings.endGroup();
    return answer;
}

QString defaultCheckBoxText() { return QCoreApplication::translate("QObject", "&Don't show this dialog again"); }

} // namespace

MessageBoxCheckable::MessageBoxCheckable(const QString& id, QWidget* parent)
    : QMessageBox(parent), m_dialogId(id), m_storedAnswer(readStoredAnswer(id)), m_checkBoxLabel(defaultCheckBoxText())
{
    connect(this, &QDialog::finished, this, &MessageBoxCheckable::onFinished);
}

MessageBoxCheckable::MessageBoxCheckable(const QString& id, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons, QWidget* parent,
                                         Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
    , m_dialogId(id)
    , m_storedAnswer(readStoredAnswer(id))
    , m_checkBoxLabel(defaultCheckBoxText())
{
    connect(this, &QDialog::finished, this, &MessageBoxCheckable::onFinished);
    setIconPixmap(pixmapForIcon(icon));
}

void MessageBoxCheckable::setSaveResultOnButton(QAbstractButton* button)
{
    // Null is refused, so a dialog closed without a clicked button cannot match this list in
    // onFinished.
    if (button && !m_saveResultButtons.contains(button))
        m_saveResultButtons.append(button);
}

void MessageBoxCheckable::setCheckBoxText(const QString& text)
{
    // An empty text brings the default label back. The label is kept for a check box made later
    // and passed on to one that exists.
    m_checkBoxLabel = text.isEmpty() ? defaultCheckBoxText() : text;
    if (m_checkBox)
        m_checkBox->setText(m_checkBoxLabel);
}

int MessageBoxCheckable::exec()
{
    if (m_storedAnswer != -1)
        return m_storedAnswer;
    addCheckBox();
    return QDialog::exec();
}

void MessageBoxCheckable::addCheckBox()
{
    // The check box is made once, however often exec runs. Without it saveDoNotShowAgain stores
    // nothing.
    if (m_checkBox || !qobject_cast<QGridLayout*>(layout()) || !findChild<QDialogButtonBox*>())
        return;
    m_checkBox = new QCheckBox(m_checkBoxLabel, this);
    m_checkBox->setMinimumHeight(m_checkBox->height());
    setCheckBox(m_checkBox);
}

void MessageBoxCheckable::done(int result)
{
    // A click on a button finishes the box without passing through done();
    // both ways end in finished(), where the answer is looked at.
    QMessageBox::done(result);
}

void MessageBoxCheckable::onFinished(int result)
{
    bool qualifies = false;
    const int standard = int(m_saveResultStandardButtons);
    // The result must have no bits outside the chosen standard buttons. With Yes|No (0x14000), Yes
    // (0x4000) qualifies and Cancel (0x400000) does not. Zero would pass any mask, so it counts
    // only when no standard button is chosen.
    if ((result & ~standard) == 0 && !(result == 0 && standard != 0))
        qualifies = true;
    else if (m_saveResultButtons.contains(clickedButton()))
        qualifies = true;
    if (qualifies)
        saveDoNotShowAgain(result);
}

void MessageBoxCheckable::saveDoNotShowAgain(int answer)
{
    // An unchecked box leaves the settings untouched; it does not erase an earlier answer.
    if (!m_checkBox || m_checkBox->checkState() != Qt::Checked)
        return;
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.setValue(m_dialogId, answer);
    settings.endGroup();
}

bool MessageBoxCheckable::reset()
{
    // QSettings::remove with an empty key deletes everything in the current group, which would
    // wipe the answers of all other dialogs.
    if (m_dialogId.isEmpty())
        return false;
    QSettings settings;
    settings.beginGroup(QLatin1String(settingsGroup));
    settings.remove(m_dialogId);
    settings.endGroup();
    return true;
}

bool MessageBoxCheckable::resetAll()
{
    QSettings settings;
    // Removing the group name as a key takes all the answers below it along.
    settings.remove(QLatin1String(settingsGroup));
    return true;
}
