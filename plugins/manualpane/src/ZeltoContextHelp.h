#pragma once

#include <QWidget>

// A widget that can be asked for the help address of what it shows. The base
// has none.
class ZeltoContextHelp : public QWidget
{
    Q_OBJECT
public:
    explicit ZeltoContextHelp(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZeltoContextHelp() override;

    // Writes the address into url and answers true when there is one.
    virtual bool provideHelpUrl(QString& url) const;
};
