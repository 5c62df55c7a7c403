// The feature tree over a generated description of 5,000 features in 100
// categories (integers, floats with units, enumerations, booleans; one in ten
// has "Gain" in its name): building the model stack, adding the node map and
// expanding every row (or only the top rows, the categories shown folded);
// then one search for "gain" as the search line runs it.
// Goal: each under 100 ms, so that typing in the search line never stalls
// (the first build too), and building within two times a plain Qt tree of the
// same shape. Rows are made when their parent is first expanded, so a tree
// shown folded costs only its top levels.
// Run with QT_QPA_PLATFORM=offscreen [ZS_BENCH_PASSES=n].
#include <Widgetry/NodetreeView.h>
#include <Widgetry/NodetreeWidget.h>

#include <Tunables/Tunables.h>

#include <GenApi/GenApi.h>
#include <GenApi/MemoryPort.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace {

// ZS_BENCH_CATEGORIES scales the description down for quick looks.
const int kCategories =
    qEnvironmentVariableIsSet("ZS_BENCH_CATEGORIES") ? qEnvironmentVariableIntValue("ZS_BENCH_CATEGORIES") : 100;
constexpr int kPerCategory = 50;

std::string description()
{
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<RegisterDescription ModelName=\"Bench\" VendorName=\"Bench\" StandardNameSpace=\"None\" "
                    "SchemaMajorVersion=\"1\" SchemaMinorVersion=\"1\" SchemaSubMinorVersion=\"0\" MajorVersion=\"1\" "
                    "MinorVersion=\"0\" SubMinorVersion=\"0\" ToolTip=\"bench\" "
                    "ProductGuid=\"00000000-0000-0000-0000-000000000001\" "
                    "VersionGuid=\"00000000-0000-0000-0000-000000000002\" "
                    "xmlns=\"http://www.genicam.org/GenApi/Version_1_1\">\n<Port Name=\"Device\"/>\n";
    x += "<Category Name=\"Root\">";
    for (int c = 0; c < kCategories; ++c)
        x += "<pFeature>Group" + std::to_string(c) + "</pFeature>";
    x += "</Category>\n";
    for (int c = 0; c < kCategories; ++c) {
        x += "<Category Name=\"Group" + std::to_string(c) + "\">";
        for (int f = 0; f < kPerCategory; ++f)
            x += "<pFeature>F" + std::to_string(c) + "_" + std::to_string(f) + (f % 10 == 3 ? "Gain" : "")
                + "</pFeature>";
        x += "</Category>\n";
        for (int f = 0; f < kPerCategory; ++f) {
            const std::string name = "F" + std::to_string(c) + "_" + std::to_string(f) + (f % 10 == 3 ? "Gain" : "");
            const std::string tip = "<ToolTip>Feature " + name + "</ToolTip>";
            switch (f % 4) {
            case 0:
                x += "<Integer Name=\"" + name + "\">" + tip + "<Value>5</Value><Min>0</Min><Max>100</Max></Integer>\n";
                break;
            case 1:
                x += "<Float Name=\"" + name + "\">" + tip
                    + "<Value>1.5</Value><Min>0</Min><Max>10</Max><Unit>dB</Unit></Float>\n";
                break;
            case 2:
                x += "<Enumeration Name=\"" + name + "\">" + tip
                    + "<EnumEntry Name=\"Off\"><Value>0</Value></EnumEntry>"
                      "<EnumEntry Name=\"On\"><Value>1</Value></EnumEntry><Value>0</Value></Enumeration>\n";
                break;
            default:
                x += "<Boolean Name=\"" + name + "\">" + tip + "<pValue>" + name
                    + "Value</pValue><OnValue>1</OnValue><OffValue>0</OffValue></Boolean>\n" + "<Integer Name=\"" + name
                    + "Value\"><Visibility>Invisible</Visibility><Value>0</Value></Integer>\n";
            }
        }
    }
    x += "</RegisterDescription>\n";
    return x;
}

struct Device
{
    Device() : port(64)
    {
        nodeMap = GenApi::CreateNodeMapFromXml(description());
        nodeMap->Connect(&port, "Device");
        state.reset(new Tunables::CObjectState(nullptr));
        state->setState(Tunables::EObjectState::Open);
        tunables.reset(new Tunables::CTunables(state));
        tunables->announceNodeMap(Tunables::ParameterPath::CameraDevice);
        tunables->attachNodeMap(Tunables::ParameterPath::CameraDevice, nodeMap.get());
    }
    ~Device()
    {
        tunables.reset();
        state->setState(Tunables::EObjectState::Disposed);
    }
    GenApi::CMemoryPort port;
    std::unique_ptr<GenApi::INodeMap> nodeMap;
    QSharedPointer<Tunables::CObjectState> state;
    QSharedPointer<Tunables::CTunables> tunables;
};

Device& device()
{
    static Device d;
    return d;
}

// Passes per benchmark (ZS_BENCH_PASSES, at least 2): more passes steady
// the warm figures on a busy machine.
int passes()
{
    const int n = qEnvironmentVariableIntValue("ZS_BENCH_PASSES");
    return n >= 2 ? n : 5;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The first pass in the process is what a user waits for when the pane first
// shows a camera: it is reported on its own (first_ms, wall clock), as are
// the later ones (warm_ms). The process CPU of the same passes
// (first_cpu_ms, warm_cpu_ms) is the figure to compare on a loaded machine,
// where the wall clock mostly counts waiting for a core.
struct PassClock
{
    explicit PassClock(benchmark::State& run) : state(run) {}
    ~PassClock()
    {
        state.counters["first_ms"] = first;
        state.counters["warm_ms"] = count > 1 ? warm / (count - 1) : 0.0;
        state.counters["first_cpu_ms"] = firstCpu;
        state.counters["warm_cpu_ms"] = count > 1 ? warmCpu / (count - 1) : 0.0;
    }
    void start()
    {
        cpuStart = processCpuMs();
        clock.start();
    }
    void stop()
    {
        const double ms = clock.nsecsElapsed() / 1e6;
        const double cpu = processCpuMs() - cpuStart;
        (count == 0 ? first : warm) += ms;
        (count == 0 ? firstCpu : warmCpu) += cpu;
        ++count;
    }
    benchmark::State& state;
    QElapsedTimer clock;
    double cpuStart = 0;
    double first = 0, warm = 0, firstCpu = 0, warmCpu = 0;
    int count = 0;
};

// Every row expanded (argument 1), or only the top rows, so that the
// categories show folded as a user first sees them (argument 0).
void expand(QTreeView& view, bool everything)
{
    if (everything)
        view.expandAll();
    else
        view.expandToDepth(0);
}

void BuildAndExpand(benchmark::State& state)
{
    Device& d = device();
    PassClock passes(state);
    for (auto _ : state) {
        passes.start();
        NodetreeWidget widget(QStringLiteral("bench"), {}, nullptr, GenApi::Guru, false);
        widget.resize(600, 800);
        widget.show();
        widget.addTunables(d.tunables, QStringLiteral("Bench"), QStringLiteral("@CameraDevice"), false);
        expand(*widget.nodetreeView(), state.range(0) != 0);
        QCoreApplication::processEvents();
        passes.stop();
        state.PauseTiming();
        widget.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAndExpand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(passes());

// The reference: a plain Qt tree of the same shape (a root row, the
// categories, their features; name and value columns), built and expanded
// the same way.
void PlainQtTreeBuildAndExpand(benchmark::State& state)
{
    PassClock passes(state);
    for (auto _ : state) {
        passes.start();
        QTreeView view;
        view.resize(600, 800);
        view.show();
        QStandardItemModel model(0, 2);
        auto* root = new QStandardItem(QStringLiteral("Bench"));
        for (int c = 0; c < kCategories; ++c) {
            auto* category = new QStandardItem(QStringLiteral("Group%1").arg(c));
            for (int f = 0; f < kPerCategory; ++f)
                category->appendRow({new QStandardItem(QStringLiteral("F%1_%2").arg(c).arg(f)),
                                     new QStandardItem(QStringLiteral("5"))});
            root->appendRow({category, new QStandardItem()});
        }
        model.appendRow({root, new QStandardItem()});
        view.setModel(&model);
        expand(view, state.range(0) != 0);
        QCoreApplication::processEvents();
        passes.stop();
        state.PauseTiming();
        view.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(PlainQtTreeBuildAndExpand)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(passes());

void SearchGain(benchmark::State& state)
{
    Device& d = device();
    NodetreeWidget widget(QStringLiteral("bench"), {}, nullptr, GenApi::Guru, false);
    widget.resize(600, 800);
    widget.show();
    widget.addTunables(d.tunables, QStringLiteral("Bench"), QStringLiteral("@CameraDevice"), false);
    widget.nodetreeView()->expandAll();
    QCoreApplication::processEvents();
    auto* search = widget.findChild<QLineEdit*>();
    int matches = 0;
    QObject::connect(&widget, &NodetreeWidget::filterMatchesChanged, [&](int total, int) {
        if (total > 0)
            matches = total;
    });
    search->setText(QStringLiteral("g")); // the first search's wait cursor is not what is measured
    search->clear();
    for (auto _ : state) {
        search->setText(QStringLiteral("gain"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        search->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["matches"] = matches;
}
BENCHMARK(SearchGain)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    benchmark::Initialize(&argc, argv);
    // What the viewer has done before any feature tree shows (its window,
    // fonts and style up, its camera list drawn with text): a plain tree with
    // a row of text shown once, so that the first pass of whichever benchmark
    // runs first does not carry it alone.
    {
        QStandardItemModel model(0, 2);
        model.setHorizontalHeaderLabels({QStringLiteral("Camera"), QStringLiteral("Model")});
        model.appendRow({new QStandardItem(QStringLiteral("Camera 1")), new QStandardItem(QStringLiteral("Bench"))});
        QTreeView warmUp;
        warmUp.setModel(&model);
        warmUp.show();
        QCoreApplication::processEvents();
    }
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
