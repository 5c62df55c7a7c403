#pragma once

#include "Zeltoscope/ZeltoscopeGlobal.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// Asks for the IPv4 address of a GigE camera beyond the local subnet.
class ZELTOSCOPE_EXPORT CUnicastCreateDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress)
public:
    explicit CUnicastCreateDialog(QWidget* parent);

    QString ipAddress() const;
    void setIpAddress(const QString& address);
    QLineEdit* lineEdit() const { return m_lineEdit; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

private slots:
    void on_lineEdit_textChanged();

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_label = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QLabel* m_hint = nullptr;
    void showHint();
    // The check of the text as the last change left it.
    bool m_empty = true;
    bool m_whole = false;
    bool m_read = false;
    QString m_refusal;
    bool m_keyRefused = false;
};
