/*
 * Declares the display options as one object that is shared by pointer and reports changes by
 * signal, together with two pages that show its values in a form and write them back on apply().
 * The pages own a share of the options but only watch their forms and controls through QPointer,
 * since the form is handed out and may be deleted elsewhere.
 */
#pragma once

#include <Hubrix/IOptionPage.h>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

class QRadioButton;
class QSpinBox;

namespace Plugin {
namespace Picturepane {
namespace Internal {

// The numbers are written to the settings as they stand, so renumbering an enumerator would change
// the meaning of values already saved. A new size needs a new number.
enum class EGridSize : quint32
{
    Small = 0,
    Medium = 1,
    Large = 2
};

// The display options the image windows share: grid size and crosshair.
// Loaded when made, written when destroyed.
class CPicturepaneOptions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        Plugin::Picturepane::Internal::EGridSize gridSize READ getGridSize WRITE setGridSize NOTIFY gridSizeChanged)
    Q_PROPERTY(
        int crosshairLineWidth READ getCrosshairLineWidth WRITE setCrosshairLineWidth NOTIFY crosshairLineWidthChanged)
    Q_PROPERTY(int crosshairXOffset READ getCrosshairXOffset WRITE setCrosshairXOffset NOTIFY crosshairXOffsetChanged)
    Q_PROPERTY(int crosshairYOffset READ getCrosshairYOffset WRITE setCrosshairYOffset NOTIFY crosshairYOffsetChanged)
public:
    CPicturepaneOptions(EGridSize gridSize, int lineWidth, int xOffset, int yOffset, QObject* parent = nullptr);
    // Loads the stored values; the constructor above does not.
    explicit CPicturepaneOptions(QObject* parent = nullptr);
    ~CPicturepaneOptions() override;

    void restore();
    void store();
    EGridSize getGridSize() const { return m_gridSize; }
    int getCrosshairLineWidth() const { return m_lineWidth; }
    int getCrosshairXOffset() const { return m_xOffset; }
    int getCrosshairYOffset() const { return m_yOffset; }

public Q_SLOTS:
    // The enum is written with its full namespace here and in the signal because moc compares
    // parameter types as text, and string-based connections must find the same spelling.
    void setGridSize(Plugin::Picturepane::Internal::EGridSize gridSize);
    void setCrosshairLineWidth(int lineWidth);
    void setCrosshairXOffset(int offset);
    void setCrosshairYOffset(int offset);

Q_SIGNALS:
    void gridSizeChanged(Plugin::Picturepane::Internal::EGridSize gridSize);
    void crosshairLineWidthChanged(int crosshairLineWidth);
    void crosshairXOffsetChanged(int crosshairXOffset);
    void crosshairYOffsetChanged(int crosshairYOffset);

private:
    // These defaults equal the fallbacks in restore(), so a change to one of them belongs in both
    // places.
    EGridSize m_gridSize = EGridSize::Medium;
    int m_lineWidth = 3;
    int m_xOffset = 0;
    int m_yOffset = 0;
};

// Options page "Grid": fine, default or coarse.
class CGridOptionsPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    explicit CGridOptionsPage(QSharedPointer<CPicturepaneOptions> options, QWidget* parent = nullptr);
    QWidget* widget() override;
    void apply() override;
    void cleanup() override;

private:
    QSharedPointer<CPicturepaneOptions> m_options;
    // Null before the first widget() call and again once the form is deleted; apply() relies on
    // that.
    QPointer<QWidget> m_widget;
    QPointer<QRadioButton> m_small, m_medium, m_large;
};

// Options page "Crosshair": line width and offsets from the image centre.
class CCrosshairOptionsPage : public Plugin::Hubrix::IOptionPage
{
    Q_OBJECT
public:
    explicit CCrosshairOptionsPage(QSharedPointer<CPicturepaneOptions> options, QWidget* parent = nullptr);
    QWidget* widget() override;
    void apply() override;
    void cleanup() override;

public Q_SLOTS:
    void centerButtonClicked();

private:
    QSharedPointer<CPicturepaneOptions> m_options;
    QPointer<QWidget> m_widget;
    QPointer<QSpinBox> m_lineWidth, m_offsetX, m_offsetY;
};

} // namespace Internal
} // namespace Picturepane
} // namespace Plugin

// Lets the enum travel in a QVariant, which the gridSize property needs. The macro has to stand
// outside the namespaces, hence the full name.
Q_DECLARE_METATYPE(Plugin::Picturepane::Internal::EGridSize)
