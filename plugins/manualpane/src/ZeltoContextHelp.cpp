/*
 * Gives the base widget's answer: no help address, and the caller's string untouched.
 */
#include "ZeltoContextHelp.h"

ZeltoContextHelp::ZeltoContextHelp(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

ZeltoContextHelp::~ZeltoContextHelp() = default;

bool ZeltoContextHelp::provideHelpUrl(QString&) const { return false; }
