#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Plugin {
namespace Flashwright {
namespace Internal {
namespace View {

// The frame every wizard page shares: a white page of 570 x 556 pixels with
// the step's content between two rules and the button bar at the bottom.
struct SPageSkeleton
{
    QVBoxLayout* outerLayout = nullptr;
    QFrame* topSpaceLine = nullptr;
    QVBoxLayout* contentVerticalLayout = nullptr;
    QFrame* bottomSpaceLine = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QLabel* label = nullptr;
};

QFrame* makeSeparatorLine(QWidget* parent, const char* name);
void addFixedSpacer(QBoxLayout* layout, int height);
void addExpandingSpacer(QBoxLayout* layout, int height);
QLabel* makeTitleLabel(QWidget* parent, const char* name, const QString& text, int pointSize);
// An icon of 24 x 24 pixels beside a word-wrapped 8-point text.
QHBoxLayout* addIconRow(QBoxLayout* layout, QWidget* parent, const char* layoutName, const char* iconName,
                        const QString& iconPath, QLabel*& icon, const char* textName, const QString& text,
                        QLabel*& textLabel);
void setupPageSkeleton(QDialog* dialog, const char* outerName, QDialogButtonBox::StandardButtons buttons,
                       SPageSkeleton& page);

} // namespace View
} // namespace Internal
} // namespace Flashwright
} // namespace Plugin
