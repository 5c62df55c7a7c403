// The Recording Settings pane and the recording status bar.

#include "FlowLayout.h"
#include "RecordingStatusBar.h"
#include "TapedeckView.h"
#include "TapedeckViewUi.h"

#include <Support/ISupportService.h>
#include <Widgetry/WheelGuard.h>
#include <Zelto/VideoWriter.h>
#include <ZsTest/EventLoop.h>
#include <ZsTest/Wheel.h>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QMetaProperty>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Plugin::Tapedeck;
using namespace Plugin::Tapedeck::Internal;

namespace {
// Stands in for the Support plug-in: it keeps each topic asked for instead of opening it, so a
// test can tell which topic the pane requested. Returning true reports every request as handled.
class CHelp : public Plugin::Support::ISupportService
{
public:
    QStringList topics;
    bool openHelpTopic(const QString& topic) override
    {
        topics << topic;
        return true;
    }
};
} // namespace

// Takes one view through no options, a first object, the same object again and a second object.
// The steps build on each other: the 33 written into the first object is what shows, near the end,
// that it gets no more writes.
TEST(RecordingPane, MirrorsAndWritesTheOptionsAndLocksWhileRecording)
{
    CTapedeckView view;
    Ui_CTapedeckView& ui = *view.ui();
    // Null options are a valid state: the pane stays usable as a widget but its groups are
    // disabled. The help link is hidden here because no Support service has been injected yet.
    view.setRecordingOptions({});
    EXPECT_FALSE(ui.samplingWidget->isEnabled());
    EXPECT_TRUE(ui.getHelp->isHidden());

    auto options = QSharedPointer<CRecordingOptions>::create();
    // Set before the view gets the object, so the pane has to read the current values on taking it
    // over and cannot rely on change signals. The limit starts off so that checking its box below
    // is a real change.
    options->setStopSamplingLimitEnabled(false);
    options->setSampleRate(12);
    view.setRecordingOptions(options);
    view.setRecordingOptions(options); // the same object twice: connections stay single
    EXPECT_TRUE(ui.samplingWidget->isEnabled());
    EXPECT_EQ(ui.sampleRate->value(), 12);
    EXPECT_FALSE(ui.stopSamplingLimit->isEnabled());
    EXPECT_TRUE(ui.rbImages->isChecked());
    EXPECT_EQ(ui.rbVideo->isEnabled(), Zelto::CVideoWriter::IsSupported());

    // The setter signals only when the value changes, so going from 12 to 33 must give exactly one
    // signal. The options' own notice, coming back to the box, must not set off another change.
    QSignalSpy written(options.data(), &CRecordingOptions::sampleRateChanged);
    ui.sampleRate->setValue(33);
    EXPECT_EQ(written.count(), 1);
    EXPECT_EQ(options->getSampleRate(), 33);
    ui.stopSamplingLimitEnabled->setChecked(true);
    EXPECT_TRUE(ui.stopSamplingLimit->isEnabled());
    EXPECT_TRUE(options->isStopSamplingLimitEnabled());
    // The entry is looked up by its stored unit and not by its row or text, so the test does not
    // depend on the order or the language of the list.
    ui.stopSamplingLimitUnit->setCurrentIndex(ui.stopSamplingLimitUnit->findData(quint32(ETimeUnit::Seconds)));
    EXPECT_EQ(options->getStopSamplingTimeUnit(), ETimeUnit::Seconds);
    ui.outputFolder->setText(QStringLiteral("/tmp/x"));
    EXPECT_EQ(options->getOutputFolder(), QStringLiteral("/tmp/x"));
    // Without video support the radio button is disabled, and click() on a disabled button does
    // nothing, so these checks would fail there.
    if (Zelto::CVideoWriter::IsSupported()) {
        ui.rbVideo->click();
        EXPECT_EQ(options->getOutputType(), EOutputType::Video);
        EXPECT_FALSE(ui.imageOutputType->isEnabled());
        ui.fixedFpsPlayback->setChecked(false);
        EXPECT_FALSE(ui.fpsPlaybackRate->isEnabled());
        EXPECT_FALSE(options->isFixedFpsPlaybackEnabled());
    }

    // The pane hears of the lock through the options object. The whole scroll area is locked at
    // once, and the same path opens it again.
    options->setEditable(false); // a recording starts
    EXPECT_FALSE(ui.scrollArea->isEnabled());
    options->setEditable(true);
    EXPECT_TRUE(ui.scrollArea->isEnabled());

    // Another camera's options: the old ones get no further writes.
    auto other = QSharedPointer<CRecordingOptions>::create();
    view.setRecordingOptions(other);
    ui.sampleRate->setValue(5);
    EXPECT_EQ(options->getSampleRate(), 33);
    EXPECT_EQ(other->getSampleRate(), 5);

    // The groups stand on white.
    view.resize(1517, 380);
    // grab() renders the frame although the view was never shown. The pixel near the lower right
    // corner is taken to see the background and not a group.
    const QImage pane = ui.containingFrame->grab().toImage();
    EXPECT_EQ(QColor(pane.pixel(pane.width() - 3, pane.height() - 3)), QColor(Qt::white));

    auto help = QSharedPointer<CHelp>::create();
    view.injectSupportService(help);
    EXPECT_FALSE(ui.getHelp->isHidden());
    // The signal is emitted directly, as a click on the link would do. The link's own text,
    // "help", is not the topic: the pane asks for its own one.
    emit ui.getHelp->linkActivated(QStringLiteral("help"));
    EXPECT_EQ(help->topics, QStringList{QStringLiteral("zeltoRecording")});
}

// Scrolling the pane with the wheel over its boxes scrolls it and changes no
// option; the box the user clicked into or tabbed to steps as before.
TEST(RecordingPane, TheWheelScrollsThePaneAndStepsOnlyTheBoxInUse)
{
    // Declared before the view, so it is in place when the boxes are created and is destroyed
    // after them.
    Widgetry::WheelGuard guard; // as the viewer has it
    CTapedeckView view;
    Ui_CTapedeckView& ui = *view.ui();
    auto options = QSharedPointer<CRecordingOptions>::create();
    // These values keep the boxes of the first run enabled and away from the ends of their ranges.
    // A box at its upper end could not step up and would signal nothing.
    options->setOutputType(EOutputType::ImageSequence);
    options->setStopSamplingLimitEnabled(true);
    options->setSampleRate(50);
    options->setQueueBufferSize(50);
    options->setStopSamplingLimit(50);
    view.setRecordingOptions(options);
    view.resize(320, 240); // the groups stack: the pane scrolls
    view.show();
    QScrollBar* bar = ui.scrollArea->verticalScrollBar();
    // With nothing to scroll, the checks on the bar's movement below could not hold, so the test
    // stops here.
    ASSERT_GT(bar->maximum(), 0);

    struct Case
    {
        QWidget* box;
        const char* option;
    };
    // Tries each box twice, first without focus, where the wheel must move the pane, then with
    // focus, where it must step the box. An ASSERT in here leaves only this lambda; the test
    // itself goes on.
    const auto run = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.option);
            ASSERT_TRUE(c.box->isEnabled());
            // The notify signal is found through the property's name, so one loop serves every
            // option. A misspelt name gives an invalid property, and the spy's isValid() check
            // catches it.
            const QMetaProperty property =
                options->metaObject()->property(options->metaObject()->indexOfProperty(c.option));
            // The leading "2" is the code that Qt's SIGNAL() macro puts before a signature; a spy
            // built from a string needs it.
            QSignalSpy written(options.data(), QByteArray("2" + property.notifySignal().methodSignature()).constData());
            ASSERT_TRUE(written.isValid());

            ui.scrollArea->ensureWidgetVisible(c.box);
            int top = bar->value();
            // At the top of the pane a turn up could not scroll, so the wheel is turned down there
            // and up everywhere else.
            turnWheel(c.box, top > 0 ? 1 : -1);
            EXPECT_NE(bar->value(), top) << "the pane scrolls";
            EXPECT_FALSE(c.box->hasFocus()) << "the wheel gives no focus";
            EXPECT_EQ(written.count(), 0);

            // The turn above moved the pane and may have taken the box out of view.
            ui.scrollArea->ensureWidgetVisible(c.box);
            // A widget has focus only while its window is active, and activation can come late, so
            // both are asked for again until the box reports focus.
            ASSERT_TRUE(waitFor([&] {
                if (!c.box->hasFocus()) {
                    QApplication::setActiveWindow(&view);
                    c.box->setFocus(Qt::TabFocusReason);
                }
                return c.box->hasFocus();
            }));
            // Read anew, since bringing the box into view and focusing it may have moved the bar.
            top = bar->value();
            // Up: a larger number, or a list's entry before; down from a list's first.
            auto* list = qobject_cast<QComboBox*>(c.box);
            // A number box goes from 50 to 51. A list at index 0 has no entry before it, so it is
            // turned down to index 1. Either way one notch makes one change.
            turnWheel(c.box, list && list->currentIndex() == 0 ? -1 : 1);
            EXPECT_EQ(bar->value(), top) << "the pane stays";
            EXPECT_EQ(written.count(), 1);
            // Takes the focus off the box, so that no box is in use when the next case begins.
            ui.scrollArea->setFocus();
        }
    };
    run({{ui.queueBufferSize, "queueBufferSize"},
         {ui.sampleRate, "sampleRate"},
         {ui.sampleRateUnit, "sampleRateUnit"},
         {ui.stopSamplingLimit, "stopSamplingLimit"},
         {ui.stopSamplingLimitUnit, "stopSamplingTimeUnit"}});
    // The rate and quality boxes are enabled only for video output, and the rate only with fixed
    // playback on, so both are set before the second run.
    if (Zelto::CVideoWriter::IsSupported()) {
        ui.rbVideo->click();
        ui.fixedFpsPlayback->setChecked(true);
        run({{ui.fpsPlaybackRate, "fpsPlaybackRate"}, {ui.videoQuality, "videoQuality"}});
    }
}

// A playback rate typed with a decimal point in a decimal-comma locale is the
// rate the user meant, as is one typed with the locale's comma.
TEST(RecordingPane, ThePlaybackRateTakesADecimalPointOrTheLocalesComma)
{
    CTapedeckView view;
    Ui_CTapedeckView& ui = *view.ui();
    auto options = QSharedPointer<CRecordingOptions>::create();
    view.setRecordingOptions(options);
    // Enabled directly, whatever the output type, because a disabled widget ignores typed keys.
    ui.fpsPlaybackRate->setEnabled(true);
    // German and French write a decimal comma, and German uses the point to group thousands: read
    // that way, "12.5" would become 125. The United States locale checks that the plain point
    // still works.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        ui.fpsPlaybackRate->setLocale(locale);
        for (const char* typed : {"12.5", "7,25"}) {
            // Only the comma is adapted: "7,25" stays as it is in German and becomes "7.25" in the
            // United States locale, while "12.5" keeps its point everywhere.
            const QString text = QString::fromLatin1(typed).replace(QLatin1Char(','), locale.decimalPoint());
            // Selected first, so that the typed text replaces the old value instead of being added
            // to it.
            ui.fpsPlaybackRate->selectAll();
            QTest::keyClicks(ui.fpsPlaybackRate, text);
            QTest::keyClick(ui.fpsPlaybackRate, Qt::Key_Return);
            // Worked out in the C locale, so the expected number does not depend on the locale of
            // the box: "7,25" gives 7.25.
            const double expected =
                QLocale::c().toDouble(QString::fromLatin1(typed).replace(QLatin1Char(','), QLatin1Char('.')));
            EXPECT_DOUBLE_EQ(ui.fpsPlaybackRate->value(), expected) << qPrintable(locale.name()) << " " << typed;
            EXPECT_DOUBLE_EQ(options->getFpsPlaybackRate(), expected) << qPrintable(locale.name()) << " " << typed;
        }
    }
}

TEST(RecordingStatusBar, ShowsCountsUsageAndState)
{
    RecordingStatusBar bar;
    struct Case
    {
        quint64 recorded, queued, capacity, dropped;
        ERecordingState state;
        const char* usage;
        const char* stateText;
    };
    // Usage is queued over capacity, rounded to the nearest percent: 2 of 3 is 66.7 and shows 67,
    // 1 of 3 shows 33. The last row has capacity 0, which must give 0 % and no division by zero.
    const Case cases[] = {
        {1500, 25, 100, 3, ERecordingState::Started, " Buffer usage 25 % ", "Recording"},
        {1, 2, 3, 0, ERecordingState::Paused, " Buffer usage 67 % ", "Recording paused"},
        {1, 1, 3, 0, ERecordingState::StoppingWaitingForQueueEmptied, " Buffer usage 33 % ", "Writing images"},
        {0, 0, 0, 0, ERecordingState::Stopped, " Buffer usage 0 % ", "Recording stopped"},
    };
    for (const Case& c : cases) {
        RecordingStatusBar::StatusInfo info{c.recorded, c.queued, c.capacity, c.dropped, c.state};
        bar.update(&info);
        EXPECT_EQ(bar.recordedText(), QStringLiteral(" Recorded frames %1 ").arg(c.recorded));
        EXPECT_EQ(bar.bufferUsageText(), QLatin1String(c.usage));
        EXPECT_EQ(bar.droppedText(), QStringLiteral(" Dropped frames %1 ").arg(c.dropped));
        EXPECT_TRUE(bar.stateText().contains(QLatin1String(c.stateText))) << bar.stateText().toStdString();
    }
    bar.update(nullptr); // ignored
    RecordingStatusBar::StatusInfo error{1, 0, 1, 0, ERecordingState::Error};
    bar.update(&error);
    EXPECT_TRUE(bar.stateText().contains(QStringLiteral("<img src='' />")));
    EXPECT_GE(bar.minimumHeight(), 28);
}

// A recording's bar, one update per frame for hundreds of frames, in a window
// of the image window's width: every box stays shown, its text whole and its
// width bounded.
TEST(RecordingStatusBar, BoxesStayShownWholeAndBoundedForHundredsOfUpdates)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addStretch(1);
    auto* bar = new RecordingStatusBar();
    layout->addWidget(bar);
    window.resize(1280, 200);
    window.show();
    // Widths mean something only once the window is shown and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RecordingStatusBar::StatusInfo info{0, 0, 100, 0, ERecordingState::Started, 0};
    bar->update(&info);
    QCoreApplication::processEvents();
    QList<QLabel*> boxes;
    QMap<QLabel*, int> samples;
    // The bar offers the texts but not the labels, so the four count boxes are found by comparing
    // texts. Their widths after this first update are the reference for the bound checked below.
    for (QLabel* label : bar->findChildren<QLabel*>())
        if (label->text() == bar->recordedText() || label->text() == bar->bufferUsageText()
            || label->text() == bar->droppedText() || label->text() == bar->skippedText()) {
            boxes << label;
            samples.insert(label, label->width());
        }
    ASSERT_EQ(boxes.size(), 4);
    for (quint64 frame = 1; frame <= 700; ++frame) {
        // Counts past the samples' digits on the way.
        info.recordedFrames = frame < 650 ? frame : frame * 1000003u;
        // Runs from 0 to 100 and starts over, so with a capacity of 100 the usage takes every
        // percentage up to a full buffer.
        info.queuedImages = frame % 101;
        info.droppedFrames = frame / 9;
        info.skippedFrames = frame / 3;
        bar->update(&info);
        // Lets the layout settle after each update, so the sizes read below belong to the new
        // texts.
        QCoreApplication::processEvents();
        for (QLabel* box : qAsConst(boxes)) {
            const std::string where = "frame " + std::to_string(frame) + ": " + box->text().toStdString();
            ASSERT_TRUE(box->isVisible()) << where;
            const int text = box->fontMetrics().horizontalAdvance(box->text());
            EXPECT_GE(box->contentsRect().width(), text) << where;
            // A box may keep its first width or be up to 80 pixels wider than its text. One that
            // grew a little with each update would pass this bound sooner or later.
            EXPECT_LE(box->width(), std::max(samples.value(box), text + 80)) << where;
            EXPECT_LE(box->geometry().right(), bar->width()) << where;
        }
        // Ends at the first bad frame; otherwise one fault could be reported again for hundreds of
        // frames.
        if (HasFailure())
            return;
    }
}

// The image window sets the bar's width, narrower than all its boxes beside a
// docked pane on a small screen: the four counts stay, whole, as long as they
// can (the state gives way to its icon first, then the counts' names grow
// short), and then give way from the right.
TEST(RecordingStatusBar, BoxesShowTheirWholeTextsOrGiveWayFromTheRightInEveryLanguage)
{
    for (const char* language : {"en", "zh", "ja", "ko"}) {
        // Installed before the bar is created, so that its texts are made in this language. Should
        // an ASSERT leave the loop early, the translator's destructor takes it out of the
        // application.
        QTranslator translator;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/translation/Tapedeck_%1.qm").arg(QLatin1String(language))));
            QCoreApplication::installTranslator(&translator);
        }
        QWidget window;
        // Wider than any width tried below. The bar has no layout above it, so its geometry is the
        // test's alone to set.
        window.resize(3000, 100);
        auto& bar = *new RecordingStatusBar(&window);
        window.show();
        RecordingStatusBar::StatusInfo info{123456, 50, 100, 4321, ERecordingState::Started, 98765};
        bar.update(&info);
        // The long form of the first count in the current language, from the same source text as
        // the bar's. A recorded text that does not begin with it has changed to the short name.
        const QString recordedLong =
            QCoreApplication::translate("Plugin::Tapedeck::Internal::RecordingStatusBar", " Recorded frames %1 ")
                .arg(info.recordedFrames);
        const QList<QLabel*> boxes = bar.findChildren<QLabel*>();
        const auto box = [&](const QString& text) -> QLabel* {
            for (QLabel* label : boxes)
                if (label->text() == text)
                    return label;
            return nullptr;
        };
        // The lost frames beside the recorded ones; the buffer's fill goes
        // first.
        const QList<QLabel*> order{box(bar.recordedText()), box(bar.droppedText()), box(bar.skippedText()),
                                   box(bar.bufferUsageText())};
        ASSERT_FALSE(order.contains(nullptr)) << language;
        QLabel* state = box(bar.stateText());
        ASSERT_TRUE(state) << language;

        // Gives the bar a width, checks what is then visible and returns how many of the four
        // counts show. It reads state by reference, so it follows the label assigned in the loop
        // below.
        const auto shown = [&](int width) {
            bar.setGeometry(0, 0, width, bar.sizeHint().height());
            // Delivers the pending layout requests now; otherwise the geometry read next could
            // still be that of the previous width.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            int count = 0;
            // The counts stand to the right of the state, so the first must begin past its right
            // edge and each later one past its predecessor.
            int left = state->geometry().right();
            for (QLabel* label : order) {
                const std::string where =
                    std::string(language) + " at " + std::to_string(width) + ": " + label->text().toStdString();
                if (!label->isVisible()) {
                    left = INT_MAX; // what shows is a prefix of the order
                    continue;
                }
                EXPECT_GT(label->geometry().left(), left) << where;
                EXPECT_LE(label->geometry().right(), bar.width()) << where;
                EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << where;
                left = label->geometry().right();
                ++count;
            }
            // The state is told whole, in the box or, where the counts need
            // its room, in its tool tip.
            const bool stateInBox = state->toolTip().isEmpty();
            EXPECT_GE(state->width(), state->sizeHint().width()) << language << " at " << width;
            if (!stateInBox) {
                // Text moved to the tool tip must be gone from the box, so the state is not told
                // twice.
                EXPECT_FALSE(bar.stateText().contains(state->toolTip())) << language << " at " << width;
            }
            const bool shortNames = !bar.recordedText().startsWith(recordedLong);
            // Together with the next check this fixes the order: a hidden count implies short
            // names, and short names imply that the state's text has left its box.
            EXPECT_TRUE(count == 4 || shortNames) << language << " at " << width << ": short names before hiding";
            EXPECT_TRUE(!shortNames || !stateInBox) << language << " at " << width << ": the state goes first";
            return count;
        };
        for (ERecordingState recordingState : {ERecordingState::Started, ERecordingState::Paused}) {
            info.state = recordingState;
            bar.update(&info);
            // Looked up again because the label is found by its text, which has just changed with
            // the state.
            state = box(bar.stateText());
            ASSERT_TRUE(state) << language;
            EXPECT_EQ(shown(2500), 4) << language;
            EXPECT_TRUE(state->toolTip().isEmpty()) << language << ": the state's text where there is room";
            // The four counts need no more than their own widths: the
            // state's text does not push one out.
            int counts = 3 * 6;
            // These widths are the ones laid out at 2500 pixels, where the state's text is still
            // in its box and the counts therefore carry their long names.
            for (QLabel* label : order)
                counts += label->width();
            EXPECT_EQ(shown(counts + 40), 4) << language << " at " << counts + 40;
            // Narrowing step by step, down to the bar's least width.
            int last = 4;
            const int least = bar.minimumSizeHint().width();
            // The loop stops above the least width, which is checked on its own afterwards. From
            // step to step the number of counts may stay or fall, but never rise, and one always
            // remains.
            for (int width = 1200; width > least; width -= 15) {
                const int now = shown(width);
                EXPECT_GE(now, 1) << language << " at " << width;
                EXPECT_LE(now, last) << language << " at " << width;
                last = now;
            }
            EXPECT_LT(shown(least), 4) << language;
            // Widening brings back all four counts and the state's text, so narrowing leaves
            // nothing behind. The next recording state starts from this.
            EXPECT_EQ(shown(2500), 4) << language;
            EXPECT_TRUE(state->toolTip().isEmpty()) << language;
        }
        // Removed so that the next language does not lie on top of this one, where a missing
        // translation would fall back to it. For English nothing was installed and the call does
        // nothing.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(FlowLayout, WrapsItemsIntoRows)
{
    // The margin is 5 and both spacings are 10. The three items are each 100 wide and 40, 50 and
    // 60 high, so every height below shows which items share a row.
    QWidget parent;
    auto* layout = new CFlowLayout(&parent, 5, 10, 10);
    for (int i = 0; i < 3; ++i) {
        auto* w = new QWidget;
        w->setMinimumSize(100, 40 + 10 * i);
        layout->addWidget(w);
    }
    // An index outside the items gives null, which is how Qt finds the end of a layout. The failed
    // takeAt must also remove nothing, as the heights below count on all three items.
    EXPECT_EQ(layout->itemAt(-1), nullptr);
    EXPECT_EQ(layout->takeAt(3), nullptr);
    // One row: the tallest item plus the margins.
    EXPECT_EQ(layout->heightForWidth(1000), 5 + 60 + 5);
    // Two items per row, then a second row.
    EXPECT_EQ(layout->heightForWidth(230), 5 + 50 + 10 + 60 + 5);
    // Narrower than one item: a row each, nothing shrunk.
    EXPECT_EQ(layout->heightForWidth(50), 5 + 40 + 10 + 50 + 10 + 60 + 5);
}
