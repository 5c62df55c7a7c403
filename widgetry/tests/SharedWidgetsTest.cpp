// Validators, value widgets, the highlighter and the asynchronous error queue.

#include <Widgetry/AsyncErrorQueue.h>
#include <Widgetry/ComboSlider.h>
#include <Widgetry/ErrorHandling.h>
#include <Widgetry/IpAddressWidget.h>
#include <Widgetry/ItemEditors.h>
#include <Widgetry/NodetreeHighlighter.h>
#include <Widgetry/TwoModeDoubleComboSlider.h>
#include <Widgetry/WheelGuard.h>
#include <ZsTest/EventLoop.h>
#include <ZsTest/Wheel.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QThread>

#include <GenICam/GCException.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace {
// The text is taken by value because validate() wants a modifiable QString and may rewrite it. The
// cursor position is dropped here, so a test that cares about it calls validate() itself.
QValidator::State check(const QValidator& v, QString text)
{
    int pos = 0;
    return v.validate(text, pos);
}
constexpr auto A = QValidator::Acceptable;
constexpr auto I = QValidator::Intermediate;
constexpr auto X = QValidator::Invalid;
} // namespace

TEST(Validators, AddressMaskAndMacTables)
{
    // The validators are declared ahead of the table because its rows hold references to them.
    const QIpAddressValidator address;
    const QIpNetmaskValidator mask;
    struct Case
    {
        // A base class reference lets one table drive three validator classes, since validate() is
        // virtual.
        const QValidator& validator;
        const char* text;
        QValidator::State expected;
    };
    const QMacAddressValidator mac;
    const Case cases[] = {
        {address, "192.168.1.", I},
        {address, "192.168..1", I},
        {address, "192.168.1.1.1", X},
        {address, "192.168.1.300", X},
        {address, "0.0.0.7", I},
        {address, "0.0.1.0", A},
        {address, "10.1", I},
        // Dotted decimal only, the SDK's reading: no octal, hexadecimal,
        // four-digit or signed parts, nothing around the address.
        {address, "012.0.0.1", X},
        {address, "10.0.0.01", X},
        {address, "0x7f.0.0.1", X},
        {address, "1.2.3.0255", X},
        {address, "1000.0.0.1", X},
        {address, "+1.2.3.4", X},
        {address, " 1.2.3.4", X},
        {address, "1.2.3.4 ", X},
        {address, "0.0.0.0", I},
        {address, "10.0.0.0", A},
        {mask, "0255.255.255.0", X},
        {mask, "255.255.255.00", X},
        {mask, "255.255.255.0", A},
        {mask, "/24", A},
        {mask, "/33", I},
        {mask, "/x", I},
        {mask, "255.255.255.255", I},
        {mask, "255.255.0.255", I},
        {mask, "255.255.255.252", A},
        {mask, "128.0.0.0", A},
        {mask, "0.0.0.0", I},
        {mask, "/0", I},
        {mask, "/31", I},
        {mask, "/32", I},
        {mac, "01-23-45-67-89-ab", A},
        {mac, "01:23:45:67:89:AB", A},
        {mac, "0123456789ab", A},
        {mac, "01:23:45:67:89", I},
        {mac, "0123456789abcd", X},
        {mac, "", A},
    };
    for (const Case& c : cases)
        EXPECT_EQ(check(c.validator, QString::fromLatin1(c.text)), c.expected) << c.text;
    QString bad = QStringLiteral("01:23:g");
    int pos = 0;
    // Called directly, not through check(), because the position is the point: on refusal it is
    // moved to the offending character. In "01:23:g" the g has index 6.
    EXPECT_EQ(mac.validate(bad, pos), X);
    EXPECT_EQ(pos, 6);

    // Fix-up and validation agree: what is fixed up is acceptable, and what
    // is not acceptable stays as typed.
    for (const char* text : {"/16", "/24", "/1", "/30", "/0", "/31", "/32", "/x"}) {
        // fixup() changes its argument in place, so the verdict below is taken from the original
        // text and not from this copy. "/24" must come out acceptable; "/31" must come out
        // unchanged and therefore still Intermediate.
        QString fixed = QString::fromLatin1(text);
        mask.fixup(fixed);
        const bool acceptable = check(mask, QString::fromLatin1(text)) == A;
        EXPECT_EQ(check(mask, fixed), acceptable ? A : I) << text;
        if (!acceptable) {
            EXPECT_EQ(fixed, QString::fromLatin1(text));
        }
    }
    QString sixteen = QStringLiteral("/16");
    mask.fixup(sixteen);
    // Sixteen leading one bits fill the first two parts, which gives 255.255.0.0.
    EXPECT_EQ(sixteen, "255.255.0.0");

    QLineEdit maskEdit(QStringLiteral("255.255.255.0"));
    QIpAddressWithNetmaskValidator host(&maskEdit);
    EXPECT_EQ(check(host, "192.168.1.0"), I);
    EXPECT_EQ(check(host, "192.168.1.255"), I);
    EXPECT_EQ(check(host, "192.168.1.1"), A);
    EXPECT_EQ(check(host, "127.0.0.1"), I);
    EXPECT_EQ(check(host, "224.0.0.1"), I);
    EXPECT_EQ(check(host, ""), I);
    EXPECT_EQ(check(host, "0192.168.1.1"), X);
    EXPECT_EQ(check(host, "192.168.1.010"), X);
    host.setAllowBroadcastAddress(true);
    EXPECT_EQ(check(host, "192.168.1.255"), A);
    host.setAllowLoopbackAddress(true);
    // A mask that cannot be read must not block an address that is otherwise allowed.
    maskEdit.setText(QStringLiteral("nonsense"));
    EXPECT_EQ(check(host, "127.0.0.1"), A);

    // A number is hexadecimal by its prefix: "0x1F" and "31" are the same value, and "abc" without
    // the prefix is refused. A lone "0x" may still be completed.
    const HexValidator hex(0, 255, nullptr);
    EXPECT_EQ(check(hex, "0x1F"), A);
    EXPECT_EQ(check(hex, "31"), A);
    EXPECT_EQ(check(hex, "0x"), I);
    EXPECT_EQ(check(hex, ""), I);
    EXPECT_EQ(check(hex, "0x1G"), X);
    EXPECT_EQ(check(hex, "abc"), X);
    // 0x100 is 256, one above the maximum. The test asks merely that it is not accepted, so either
    // of the other two states passes.
    EXPECT_NE(check(hex, "0x100"), A);
}

TEST(Validators, TheAddressDialogSuggestsMaskAndGateway)
{
    IpAddressWidget dialog;
    dialog.setShowMacAddress(false);
    dialog.show();
    // The edits are looked up by object name, so renaming them in the dialog means renaming them
    // here.
    auto* ip = dialog.findChild<QLineEdit*>(QStringLiteral("editIpAddress"));
    auto* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    struct Case
    {
        const char* address;
        const char* mask;
    };
    // The suggested mask follows the first number of the address: 10 gives one full part, 172 two,
    // 192 three. 230 lies in the multicast range, which has no host mask, so the field stays
    // empty.
    for (const Case& c : {Case{"10.1.2.3", "255.0.0.0"}, Case{"172.16.0.5", "255.255.0.0"},
                          Case{"192.168.0.5", "255.255.255.0"}, Case{"230.0.0.1", ""}}) {
        // Both fields are emptied for each row, so that a mask suggested for the previous address
        // cannot pass for this one's. The last row depends on it, as it expects no mask.
        dialog.setSubnetMask(QString());
        dialog.setDefaultGateway(QString());
        ip->setText(QString::fromLatin1(c.address));
        // setText() does not emit editingFinished, which a user causes with Return or by leaving
        // the field, so the test emits it.
        emit ip->editingFinished();
        EXPECT_EQ(dialog.subnetMask(), QString::fromLatin1(c.mask)) << c.address;
        EXPECT_EQ(dialog.defaultGateway(), "0.0.0.0");
    }
    dialog.setIpAddress(QStringLiteral("192.168.0.5"));
    dialog.setSubnetMask(QStringLiteral("/24"));
    // Finishing the edit must leave the prefix form written out in dotted decimal: 24 one bits are
    // 255.255.255.0.
    emit dialog.findChild<QLineEdit*>(QStringLiteral("editNetmask"))->editingFinished();
    EXPECT_EQ(dialog.subnetMask(), "255.255.255.0");
    EXPECT_TRUE(ok->isEnabled());
    // An empty gateway must not stop the dialog from being accepted, and it reads back as 0.0.0.0.
    dialog.setDefaultGateway(QString());
    dialog.accept();
    EXPECT_EQ(dialog.defaultGateway(), "0.0.0.0");
}

TEST(ValueWidgets, ComboSliderSnapsAndTheLogSliderMapsExactly)
{
    ComboSlider combo;
    // The grid starts at the minimum, not at 0: the values are 3, 8, 13 and 18. So 14 becomes 13,
    // and 25 becomes 18 rather than 20, because the maximum itself is not on the grid.
    combo.setRangeAndStep(3, 20, 5);
    QSignalSpy changed(&combo, &ComboSlider::valueChanged);
    combo.setValue(14);
    EXPECT_EQ(combo.value(), 13);
    combo.setValue(25);
    EXPECT_EQ(combo.value(), 18);
    EXPECT_EQ(changed.count(), 0); // quiet
    auto* spin = combo.findChild<QSpinBox*>();
    // The user's path: 9 is off the grid, so after the edit is finished both the widget and its
    // spin box must show 8. The change of number and the finished edit together give one signal,
    // not two.
    spin->setValue(9);
    emit spin->editingFinished();
    EXPECT_EQ(combo.value(), 8);
    EXPECT_EQ(spin->value(), 8);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(combo.toolTip(), "Range: 3..20 (Increment: 5)");

    DoubleComboSlider dual;
    dual.setRangeStepAndIncrement(-100, 100, 3);
    EXPECT_EQ(dual.findChild<QSlider*>()->pageStep(), 8);
    // Values outside 32 bits are held at the nearest limit instead of wrapping round. The shift is
    // done in qint64 because an int has no bit 40.
    EXPECT_EQ(trimToInt32(qint64(1) << 40), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, so its
    // negation would not be an int constant.
    EXPECT_EQ(trimToInt32(-(qint64(1) << 40)), -2147483647 - 1);
    EXPECT_EQ(trimToInt32(42), 42);

    // Slider positions run from 0 to 100000 over the range 10 to 100000, which is four decades.
    // The middle position is therefore two decades up, 10 * 100 = 1000, and not the arithmetic
    // middle. Adding 0.5 before the cast rounds, since a computed power may fall just below the
    // whole number.
    TwoModeDoubleComboSlider log(nullptr, TwoModeDoubleComboSlider::Logarithmic);
    log.initControls(10, 100000, 100, 10, 100000, 1);
    EXPECT_EQ(static_cast<int>(log.transformLinear(0)), 10);
    EXPECT_EQ(static_cast<int>(log.transformLinear(100000) + 0.5), 100000);
    EXPECT_EQ(static_cast<int>(log.transformLinear(50000) + 0.5), 1000);
    QSignalSpy logChanged(&log, &TwoModeDoubleComboSlider::valueChanged);
    // Whole slider positions map back to values that are in general not whole, so the report has
    // to carry the number that was set and not one recomputed from the position.
    log.setIntValue(1234);
    ASSERT_EQ(logChanged.count(), 1);
    EXPECT_EQ(logChanged.last().at(0).toInt(), 1234); // reported exactly once as set
    auto* logSpin = log.findChild<QDoubleSpinBox*>();
    log.setValue(50);
    // The step handler is called directly with the direction of the step. At 50 and at 200 one
    // step moves the value by 2, although the increment given above is 1.
    log.onSpinBoxStepTriggered(1);
    EXPECT_EQ(logSpin->value(), 52);
    log.setValue(200);
    log.onSpinBoxStepTriggered(-1);
    EXPECT_EQ(logSpin->value(), 198);

    DoubleSpinBox box(nullptr, QStringLiteral("Linear"));
    box.setDecimals(2);
    // With two decimals 0.001 would read as 0.00, and the tool tip leaves the increment out. 0.5
    // can be shown, and is.
    box.setRangeStepAndIncrement(0, 10, 0.001);
    EXPECT_EQ(box.toolTip(), "Range: 0.0..10.0");
    box.setRangeStepAndIncrement(0, 10, 0.5);
    EXPECT_EQ(box.toolTip(), "Range: 0.0..10.0 (Increment: 0.5)");
}

// A page key held at the end of the range (the keyboard repeats it) makes no
// step; the next arrow key is one increment, not a page. Every step reaches
// the owner, which writes it to the camera.
TEST(ValueWidgets, APageKeyHeldAtTheEndOfTheRangeLeavesTheNextArrowOneIncrement)
{
    ComboSlider combo;
    combo.setRangeAndStep(0, 2496, 8);
    // The page step counts increments, not units: 124 * 8 = 992. From 1600 one page up would reach
    // 2592, so it stops at 2496.
    combo.setPageStep(124);
    auto* spin = combo.findChild<QSpinBox*>();
    QSignalSpy written(&combo, &ComboSlider::valueChanged);
    // The event is built by hand to set the auto-repeat flag. sendEvent() delivers at once and
    // does not take ownership, so an event on the stack is fine.
    const auto press = [&](int key, bool repeated) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(spin, &event);
    };
    struct Case
    {
        int start;
        int pageKey;
        int arrowKey;
        int expected;
    };
    const Case cases[] = {
        {2496, Qt::Key_PageUp, Qt::Key_Down, 2488},
        {0, Qt::Key_PageDown, Qt::Key_Up, 8},
        {1600, Qt::Key_PageUp, Qt::Key_Down, 2488}, // pages up to the end, then held on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        combo.setValue(c.start);
        // One real press is followed by five repeats, as from a key held down. In the first two
        // rows even the first press has nowhere to go.
        press(c.pageKey, false);
        for (int i = 0; i < 5; ++i)
            press(c.pageKey, true);
        EXPECT_EQ(spin->value(), c.pageKey == Qt::Key_PageUp ? 2496 : 0);
        press(c.arrowKey, false);
        EXPECT_EQ(spin->value(), c.expected);
        // The spy keeps its entries from row to row, so the last entry is what counts. setValue()
        // at the top of a row is quiet and adds none. The assertion keeps last() from being called
        // on an empty list.
        ASSERT_GT(written.count(), 0);
        EXPECT_EQ(written.last().at(0).toInt(), c.expected);
    }
    // A page key away from the ends still moves a page.
    combo.setValue(1600);
    press(Qt::Key_PageDown, false);
    EXPECT_EQ(spin->value(), 1600 - 124 * 8);
    // After a page that did move, from 1600 to 608, an arrow key is again one increment, giving
    // 616.
    press(Qt::Key_Up, false);
    EXPECT_EQ(spin->value(), 1600 - 124 * 8 + 8);
}

// A value typed into a float box means what its user meant, with the
// locale's decimal comma or with a decimal point.
TEST(ValueWidgets, FloatBoxesTakeADecimalPointOrTheLocalesComma)
{
    // In German the point separates groups of thousands, so a plain locale reading would not take
    // "2.5" as two and a half. The values are multiples of the 0.25 increment used below, so
    // snapping to the grid cannot blur the result.
    const struct
    {
        QLocale locale;
        const char* typed;
        double value;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "2.5", 2.5},
        {QLocale(QLocale::German, QLocale::Germany), "2,5", 2.5},
        {QLocale(QLocale::German, QLocale::Germany), "12", 12.0},
        {QLocale(QLocale::French, QLocale::France), "0.75", 0.75},
        {QLocale(QLocale::Russian, QLocale::Russia), "3.25", 3.25},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2.5", 2.5},
    };
    for (const auto& c : cases) {
        DoubleSpinBox box(nullptr, QStringLiteral("Linear"));
        box.setLocale(c.locale);
        box.setDecimals(2);
        box.setRangeStepAndIncrement(0, 100, 0.25);
        auto* spin = box.findChild<QDoubleSpinBox*>();
        ASSERT_TRUE(spin);
        // The present text is selected so that the typed keys replace it instead of being inserted
        // into it. Return then finishes the edit.
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromLatin1(c.typed));
        QTest::keyClick(spin, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(spin->value(), c.value) << qPrintable(c.locale.name()) << " " << c.typed;
    }
}

// A user whose locale writes a decimal comma sees the limits and the
// increment of a float feature written that way, the increment included.
TEST(ValueWidgets, FloatEditorsShowTheIncrementInTheUsersLocale)
{
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        FloatEditor editor(nullptr, QStringLiteral("Linear"));
        editor.setLocale(locale);
        editor.setRangeStepAndIncrement(0.5, 12.5, 0.25);
        // The expected text is built with the same locale: in German it is "Range: 0,5..12,5
        // (Increment: 0,25)". One number formatted without the locale would show as a point among
        // commas.
        editor.updateToolTip();
        const QString expected = QStringLiteral("Range: %1..%2 (Increment: %3)")
                                     .arg(locale.toString(0.5), locale.toString(12.5), locale.toString(0.25));
        EXPECT_EQ(editor.toolTip().toStdString(), expected.toStdString()) << qPrintable(locale.name());
    }
}

// The integer editor in a scrolled pane: its spin box and its slider leave
// the wheel to the pane until the user clicks into them or tabs to them.
TEST(ValueWidgets, TheIntegerSliderTakesTheWheelOnlyWithTheFocus)
{
    // Declared before the scroll area, so it is in place before the widgets are made and is
    // destroyed after them.
    Widgetry::WheelGuard guard;
    QScrollArea area;
    auto* column = new QWidget;
    column->setMinimumSize(280, 2000);
    auto* combo = new ComboSlider(column);
    combo->setRangeAndStep(0, 100, 1);
    combo->setValue(50);
    // The editor sits near the middle of a 2000 pixel column seen through a 200 pixel pane. The
    // scroll bar is then away from both ends, and a wheel turn that reaches the pane has room to
    // show.
    combo->setGeometry(0, 900, 260, 30);
    // The scroll area takes ownership of the column, which owns the editor, so neither is deleted
    // here.
    area.setWidget(column);
    area.resize(300, 200);
    area.show();
    QScrollBar* bar = area.verticalScrollBar();
    for (QWidget* part :
         {static_cast<QWidget*>(combo->findChild<QSpinBox*>()), static_cast<QWidget*>(combo->findChild<QSlider*>())}) {
        SCOPED_TRACE(part->metaObject()->className());
        area.ensureWidgetVisible(combo);
        int top = bar->value();
        turnWheel(part, 1);
        EXPECT_LT(bar->value(), top) << "the pane scrolls";
        EXPECT_EQ(combo->value(), 50);
        EXPECT_FALSE(part->hasFocus());

        area.ensureWidgetVisible(combo);
        // The window system may activate the window late, so activation and focus are asked for
        // again while waiting. Without the focus the second half would test the same case as the
        // first.
        ASSERT_TRUE(waitFor([&] {
            if (!part->hasFocus()) {
                QApplication::setActiveWindow(&area);
                part->setFocus(Qt::TabFocusReason);
            }
            return part->hasFocus();
        }));
        // The bar is read again because the pane has been scrolled since the first reading.
        top = bar->value();
        turnWheel(part, 1);
        EXPECT_EQ(bar->value(), top);
        EXPECT_GT(combo->value(), 50);
        // The next part starts from the same state: the value at 50 and the focus elsewhere.
        combo->setValue(50);
        area.setFocus();
    }
}

// The floating-point box spans every double until it is given a range,
// whenever that range is first needed: for a value, for typing once shown,
// for the range itself. Its feature's range replaces it, the value bounded.
TEST(ValueWidgets, TheFloatBoxSpansEveryDoubleUntilItGetsARange)
{
    const auto spin = [](DoubleSpinBox& box) { return box.findChild<QDoubleSpinBox*>(); };
    {
        // Each block uses a new box, because each tests a different first need of the range. The
        // lower limit is -DBL_MAX; DBL_MIN would be the smallest positive normal number.
        DoubleSpinBox box(nullptr, QString());
        EXPECT_EQ(box.minimum(), -DBL_MAX);
        EXPECT_EQ(box.maximum(), DBL_MAX);
        // A QDoubleSpinBox left at its own defaults spans 0 to 99.99 and would cut this value
        // down.
        box.setValue(1e12);
        EXPECT_EQ(spin(box)->value(), 1e12);
        EXPECT_EQ(spin(box)->minimum(), -DBL_MAX);
    }
    {
        DoubleSpinBox box(nullptr, QString());
        box.show();
        EXPECT_EQ(spin(box)->minimum(), -DBL_MAX);
        EXPECT_EQ(spin(box)->maximum(), DBL_MAX);
        // With the default minimum of 0 the minus sign would be refused while typing, so this text
        // shows that the wide range reached the spin box itself.
        QString typed = QStringLiteral("-123456.5");
        int pos = 0;
        EXPECT_EQ(spin(box)->validate(typed, pos), QValidator::Acceptable);
    }
    {
        DoubleSpinBox box(nullptr, QString());
        // Setting one limit must leave the other at its widest.
        box.setMaximum(50);
        EXPECT_EQ(box.minimum(), -DBL_MAX);
        EXPECT_EQ(box.maximum(), 50);
    }
    struct Case
    {
        double min, max, value, shown;
    };
    // The rows cover a value inside, one above (20 is held at 10), a large negative one and one
    // below (0 is held at 100).
    for (const Case& c :
         {Case{0, 10, 5, 5}, Case{0, 10, 20, 10}, Case{-1e9, -10, -5e8, -5e8}, Case{100, 200, 0, 100}}) {
        DoubleSpinBox box(nullptr, QString());
        box.initControls(c.min, c.max, c.value, 0.5);
        EXPECT_EQ(spin(box)->value(), c.shown) << c.min << ".." << c.max << " value " << c.value;
        EXPECT_EQ(box.minimum(), c.min);
        EXPECT_EQ(box.maximum(), c.max);
        box.show();
        EXPECT_EQ(spin(box)->minimum(), c.min) << "the widest range came back when shown";
    }
}

// Ranges a logarithmic slider cannot map as they stand (a minimum of 0 or
// below, as an exposure alias has, an empty range, none at all) still give
// finite values and slider positions inside the slider.
// The enumeration box leaves its popup unbuilt until it is needed, and looks,
// sizes and pops up as a combo box given the same style sheet does.
TEST(ValueWidgets, TheEnumBoxIsAComboBoxWithItsStyleSheetAndBuildsItsPopupWhenNeeded)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* box = new EnumEditor(&window);
    auto* reference = new QComboBox(&window);
    reference->setEditable(false);
    // The reference takes its style sheet from the box under test, so a difference seen below
    // comes from the class and not from the styling.
    reference->setStyleSheet(box->styleSheet());
    // The popup's container is a QFrame child of the combo box. This check has to come before
    // view() is called, because that call builds the popup.
    EXPECT_TRUE(box->findChildren<QFrame*>().isEmpty()) << "the popup was built with the box";
    for (QComboBox* combo : {static_cast<QComboBox*>(box), reference}) {
        // Equal items and an equal current index are needed for the size and pixel comparisons to
        // mean anything.
        combo->addItems({QStringLiteral("Mono8"), QStringLiteral("BayerRG12Packed")});
        combo->setCurrentIndex(1);
        layout->addWidget(combo);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(box->sizeHint(), reference->sizeHint());
    EXPECT_EQ(box->minimumSizeHint(), reference->minimumSizeHint());
    EXPECT_EQ(box->size(), reference->size());
    EXPECT_EQ(box->grab().toImage(), reference->grab().toImage());
    // view() builds the popup on demand. The class of the item delegate shows whether its rows are
    // drawn the way the reference draws them.
    EXPECT_STREQ(box->view()->itemDelegate()->metaObject()->className(),
                 reference->view()->itemDelegate()->metaObject()->className());
    box->setEnabled(false);
    reference->setEnabled(false);
    EXPECT_EQ(box->grab().toImage(), reference->grab().toImage());
}

TEST(TwoModeDoubleComboSlider, LogarithmicModeStaysDefinedForEveryRange)
{
    struct SRange
    {
        int min, max;
    };
    // A logarithm is undefined at 0 and below, and 7..7 has no span to divide by. The rows cover a
    // minimum of 0, a range across 0, one ending at 0, and two empty ones.
    for (const SRange& r : {SRange{0, 1000000}, SRange{-20, 35}, SRange{-5, 0}, SRange{7, 7}, SRange{0, 0}}) {
        SCOPED_TRACE(testing::Message() << r.min << ".." << r.max);
        TwoModeDoubleComboSlider log(nullptr, TwoModeDoubleComboSlider::Logarithmic);
        auto* slider = log.findChild<QSlider*>();
        log.initControls(r.min, r.max, r.min, r.min, r.max, 1);
        // Some of these values lie outside the range being tested, such as 0.5 for 7..7. Their
        // positions must still fall on the slider.
        for (const double value : {double(r.min), 0.0, 0.5, 1.0, double(r.max), (r.min + r.max) / 2.0}) {
            const double position = log.transformLogarithmic(value);
            ASSERT_TRUE(std::isfinite(position)) << value;
            EXPECT_GE(position, slider->minimum());
            EXPECT_LE(position, slider->maximum());
        }
        // The other direction: both ends of the slider, the position next to the lower end, and
        // the middle must give values within the range.
        for (const int position : {0, 1, 50000, 100000}) {
            const double value = log.transformLinear(position);
            ASSERT_TRUE(std::isfinite(value)) << position;
            EXPECT_GE(value, r.min);
            EXPECT_LE(value, r.max);
        }
        log.setIntValue(r.max);
        EXPECT_GE(slider->value(), slider->minimum());
        EXPECT_LE(slider->value(), slider->maximum());
    }
}

// The camera reports the value the slider shows already (its position does
// not change): the user's next move writes where the user moved to.
TEST(TwoModeDoubleComboSlider, AUserMoveAfterAValueOnTheSamePositionIsTheUsersValue)
{
    TwoModeDoubleComboSlider log(nullptr, TwoModeDoubleComboSlider::Logarithmic);
    log.initControls(10, 100000, 1000, 10, 100000, 1);
    auto* slider = log.findChild<QSlider*>();
    const int position = slider->value();
    QSignalSpy changed(&log, &TwoModeDoubleComboSlider::valueChanged);
    // A slider that keeps its position emits no change. If the value set here were held back for
    // the next change, the user's move below would be reported as 1000.
    log.setIntValue(1000);
    ASSERT_EQ(slider->value(), position);
    EXPECT_EQ(changed.count(), 0);
    for (const QAbstractSlider::SliderAction action :
         {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderSingleStepSub}) {
        SCOPED_TRACE(action);
        log.setIntValue(1000);
        // Counted after the value is set, so that just the signal of the user's action is
        // measured.
        const int before = changed.count();
        slider->triggerAction(action); // a key, a click beside the handle, the wheel, a drag
        ASSERT_EQ(changed.count(), before + 1);
        // The reported value must belong to the position the slider has now, cut to an int in the
        // same way.
        EXPECT_EQ(changed.last().at(0).toInt(), static_cast<int>(log.transformLinear(slider->value())));
        EXPECT_NE(changed.last().at(0).toInt(), 1000);
        log.setIntValue(1000); // the camera's answer, back where it was
    }
    EXPECT_EQ(log.intValue(), 1000);
}

TEST(Highlighter, HitsMarkupAndTheColourSetting)
{
    QSettings().setValue(QStringLiteral("Nodetree/HighlightColor"), QStringLiteral("#FF0000"));
    // Constructing a highlighter reads the setting and writes it back in normal form, so the
    // object needs no further use here.
    NodetreeHighlighter red;
    EXPECT_EQ(QSettings().value(QStringLiteral("Nodetree/HighlightColor")).toString(), "#ff0000");
    QSettings().setValue(QStringLiteral("Nodetree/HighlightColor"), QStringLiteral("no colour"));
    // A text that is no colour is replaced by the default, in the object and in the settings. This
    // highlighter serves the rest of the test, which is why #ffff50 appears in the markup below.
    NodetreeHighlighter healed;
    EXPECT_EQ(healed.getHighlightColor().name(), "#ffff50");
    EXPECT_EQ(QSettings().value(QStringLiteral("Nodetree/HighlightColor")).toString(), "#ffff50");
    QSettings().remove(QStringLiteral("Nodetree/HighlightColor"));
    NodetreeHighlighter fresh; // the default, written down as the others are
    EXPECT_EQ(QSettings().value(QStringLiteral("Nodetree/HighlightColor")).toString(), "#ffff50");

    EXPECT_TRUE(healed.getIndiceesToHighlight(QStringLiteral("anything")).isEmpty());
    EXPECT_EQ(healed.highlightText(QStringLiteral("<b>x</b>")), "<b>x</b>");
    healed.setTextToHighlight(QStringLiteral("ab"));
    // Matching ignores case. A hit is a start and the index after its end: "AbxaB" gives 0 to 2
    // and 3 to 5.
    const auto hits = healed.getIndiceesToHighlight(QStringLiteral("AbxaB"));
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits.at(1), qMakePair(3, 5));
    healed.setTextToHighlight(QStringLiteral("aa"));
    // Hits do not overlap: "aaaa" holds "aa" at 0 and 2, and the one at 1 is not counted.
    EXPECT_EQ(healed.getIndiceesToHighlight(QStringLiteral("aaaa")).size(), 2);
    healed.setTextToHighlight(QStringLiteral("gain"));
    // The search text is lower case, but the output keeps the spelling of the original.
    EXPECT_EQ(healed.highlightText(QStringLiteral("GainAuto")),
              "<span style='background-color: #ffff50; font-weight:bold'>Gain</span>Auto");
    // Markup is never searched, and escaped text stays escaped.
    healed.setTextToHighlight(QStringLiteral("b"));
    EXPECT_EQ(healed.highlightText(QStringLiteral("<b>&lt;</b>")), "<b>&lt;</b>");
    healed.setTextToHighlight(QStringLiteral("<"));
    // The search character matches its escaped form, and the span encloses the whole entity. The
    // angle brackets of the tags are left alone.
    EXPECT_EQ(healed.highlightText(QStringLiteral("<b>a&lt;b</b>")),
              "<b>a<span style='background-color: #ffff50; font-weight:bold'>&lt;</span>b</b>");
}

TEST(AsyncErrorQueue, WorkerReportsAreShownInTheGuiThreadNewestFirst)
{
    AsyncErrorQueue* queue = GetTheGlobalAsyncErrorQueue();
    // The queue is shared by the whole process, so reports left by earlier tests are dropped
    // first.
    queue->clear();
    QStringList shown;
    bool allInGuiThread = true;
    // The direct connection matters: the slot runs in whichever thread emits, so the thread check
    // is real. An automatic connection would move the call to the queue's thread and hide a wrong
    // emitter.
    const auto connection = QObject::connect(
        queue, &AsyncErrorQueue::displayError, queue,
        [&](AsyncErrorQueue::ErrorSeverity, QString message, QString, QWidget*) {
            shown.append(message);
            allInGuiThread = allInGuiThread && QThread::currentThread() == qApp->thread();
        },
        Qt::DirectConnection);
    QThread* worker = QThread::create([] {
        showErrorMessage(QStringLiteral("A"), nullptr);
        showWarningMessage(QStringLiteral("Warning"), QStringLiteral("worker"), QStringLiteral("B"), nullptr);
        showCriticalMessage(QStringLiteral("Error"), QStringLiteral("worker"), QStringLiteral("C"), nullptr);
    });
    worker->start();
    // wait() blocks this thread without running its event loop, so the three reports are queued
    // but not yet shown. The thread must also have ended before it is deleted.
    worker->wait();
    delete worker;
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(queue->count(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringList({"C", "B", "A"}));
    EXPECT_TRUE(allInGuiThread);

    // A report made in the GUI thread waits for the event loop; a cleared one is never shown.
    showErrorMessage(QStringLiteral("D"), nullptr);
    EXPECT_EQ(shown.size(), 3);
    queue->clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 3);

    // A parent destroyed before delivery arrives as null.
    QWidget* parent = new QWidget;
    // Starts as the parent and not as null, so that a null afterwards proves the slot ran.
    QWidget* delivered = parent;
    const auto second =
        QObject::connect(queue, &AsyncErrorQueue::displayError, queue,
                         [&](AsyncErrorQueue::ErrorSeverity, QString, QString, QWidget* p) { delivered = p; });
    showErrorMessage(QStringLiteral("E"), parent);
    delete parent;
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, nullptr);
    // Both slots refer to local variables of this test, and the queue lives on after it, so both
    // connections have to be cut before returning.
    QObject::disconnect(second);
    QObject::disconnect(connection);
}

namespace {
// A Qt message handler is a plain function and cannot capture anything, so the lines are gathered
// in a global.
QStringList g_handledMessages;
void collectMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_handledMessages << text; }

// While it lives: the reports of the global error queue as "message|details",
// in the order delivered, and every Qt message line.
struct ReportsAndLines
{
    ReportsAndLines()
    {
        // The queue is emptied before connecting, and the lines before the handler is installed,
        // so nothing from earlier tests is counted.
        GetTheGlobalAsyncErrorQueue()->clear();
        // The slot holds this, so the object must stay where it is until deliver() has cut the
        // connection.
        connection = QObject::connect(
            GetTheGlobalAsyncErrorQueue(), &AsyncErrorQueue::displayError, GetTheGlobalAsyncErrorQueue(),
            [this](AsyncErrorQueue::ErrorSeverity, QString message, QString detail, QWidget*) {
                shown << message + QLatin1Char('|') + detail;
            },
            Qt::DirectConnection);
        g_handledMessages.clear();
        previous = qInstallMessageHandler(collectMessage);
    }
    // Stops collecting lines and delivers the reports.
    void deliver()
    {
        // The handler is put back before the events run, so the collected lines are those written
        // while reporting and not those written during delivery.
        qInstallMessageHandler(previous);
        QCoreApplication::processEvents();
        QObject::disconnect(connection);
    }
    QStringList shown;
    QMetaObject::Connection connection;
    QtMessageHandler previous = nullptr;
};
} // namespace

TEST(AsyncErrorQueue, NamesOutsideLatin1KeepTheirCharactersInDetailsAndTheLog)
{
    // An exception's text is UTF-8, as the file names it carries are.
    const QString name = QStringLiteral("/home/an/Zürich 'q' \"d\" 漢字 🎥/ro folder/shot.png");
    const std::runtime_error error(("Cannot create the file '" + name + "': Permission denied.").toUtf8().constData());
    ReportsAndLines reports;
    // The two forms put the exception's text in different places: with a message of its own the
    // text becomes the details, without one it is the message. The warning carries the name as
    // details.
    showException(QStringLiteral("saveImage"), error, QStringLiteral("Failed to save image"), nullptr);
    showException(QStringLiteral("saveImage"), error, nullptr);
    showWarningMessage(QStringLiteral("Warning"), QStringLiteral("Save Image"), name, nullptr);
    reports.deliver();
    // Each exception adds the developer's line for standard error.
    ASSERT_EQ(g_handledMessages.size(), 5);
    for (const QString& line : qAsConst(g_handledMessages))
        EXPECT_TRUE(line.contains(name)) << line.toStdString();
    ASSERT_EQ(reports.shown.size(), 3);
    for (const QString& report : qAsConst(reports.shown))
        EXPECT_TRUE(report.contains(name)) << report.toStdString();
}

// The user reads an exception's description alone, of either family; its
// kind and the source file it was thrown in go to standard error only.
TEST(AsyncErrorQueue, AnExceptionShowsItsDescriptionWithoutKindOrSourceFile)
{
    const QString description = QStringLiteral("Cannot create the file '/ro/shot.png': Read-only file system.");
    ReportsAndLines reports;
    try {
        // Thrown for real, because the macro records the source file and line, and the developer's
        // line is checked for this file's name further down.
        GCTHROW(RuntimeException, description.toUtf8().constData());
    } catch (const std::exception& e) {
        showException(QStringLiteral("saveImage"), e, QStringLiteral("Failed to save image"), nullptr);
        showException(QStringLiteral("saveImage"), e, nullptr);
    }
    // The second family of exceptions, passed as a temporary without being thrown.
    showException(QStringLiteral("saveImage"), Core::Exception::IOException(description),
                  QStringLiteral("Failed to save image"), nullptr);
    reports.deliver();
    // Delivered newest first.
    EXPECT_EQ(
        reports.shown,
        (QStringList{"Failed to save image|" + description, description + "|", "Failed to save image|" + description}));
    // The lines are joined, so the checks do not depend on which line holds the developer's text.
    const QString developer = g_handledMessages.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        developer.contains(QLatin1String("RuntimeException thrown: ") + description + " (SharedWidgetsTest.cpp:"))
        << developer.toStdString();
    EXPECT_TRUE(developer.contains(QLatin1String("IOException: ") + description)) << developer.toStdString();
}
