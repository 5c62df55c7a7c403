// How much does the graph add per hop? One shared data item is handed through
// a chain of nodes (source -> 5 pass-through nodes) in a scene, and through a
// chain of 5 plain, non-inlined calls that each keep the pointer as a model
// keeps its output. Both report nanoseconds per hop; the graph's run also
// reports its ratio to the plain chain measured in the same run.

#include <Flowbase/NodeScene.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace Plugin::Flowbase;

namespace {

constexpr int kHops = 5;

class CItem : public CNodeData
{
public:
    SNodeDataType type() const override { return {QStringLiteral("bench Item"), QStringLiteral("IT")}; }
};

// Keeps its input as its output and announces it, as a processing node does.
class CPassModel : public ANodeDataModel
{
public:
    explicit CPassModel(unsigned int nIn = 1) : m_nIn(nIn) {}
    QString caption() const override { return QStringLiteral("Pass"); }
    QString name() const override { return QStringLiteral("Pass"); }
    unsigned int nPorts(ENodePortType side) const override { return side == ENodePortType::In ? m_nIn : 1; }
    SNodeDataType dataType(ENodePortType, int) const override { return CItem().type(); }
    void setInData(CNodeDataPtr data, int) override { push(std::move(data)); }
    CNodeDataPtr outData(int) override { return m_latest; }
    bool isUnique() override { return false; }
    void push(CNodeDataPtr data)
    {
        m_latest = std::move(data);
        emit dataUpdated(0);
    }

private:
    unsigned int m_nIn;
    CNodeDataPtr m_latest;
};

// The reference: a stage keeps the pointer and calls the next stage.
struct SStage
{
    CNodeDataPtr latest;
    SStage* next = nullptr;
};

__attribute__((noinline)) void handOn(SStage* stage, CNodeDataPtr data)
{
    stage->latest = data;
    if (stage->next)
        handOn(stage->next, std::move(data));
}

struct SPlainChain
{
    SStage stages[kHops + 1];
    SPlainChain()
    {
        for (int i = 0; i < kHops; ++i)
            stages[i].next = &stages[i + 1];
    }
    // The source's own store is no hop: start behind it, as the graph does.
    void run(const CNodeDataPtr& data) { handOn(&stages[1], data); }
};

double plainNanosecondsPerHop(int64_t rounds, const CNodeDataPtr& data)
{
    SPlainChain chain;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < rounds; ++i) {
        chain.run(data);
        benchmark::ClobberMemory();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / double(rounds * kHops);
}

void BM_GraphChain(benchmark::State& state)
{
    CNodeScene scene(nullptr);
    auto sourceModel = std::make_unique<CPassModel>(0);
    CPassModel* source = sourceModel.get();
    CNodeBase* previous = scene.createNode(std::move(sourceModel));
    for (int i = 0; i < kHops; ++i) {
        CNodeBase* next = scene.createNode(std::make_unique<CPassModel>());
        scene.createConnection(*next, 0, *previous, 0);
        previous = next;
    }
    const CNodeDataPtr data(new CItem);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        source->push(data);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    const double hops = double(state.iterations() * kHops);
    const double graph = std::chrono::duration<double, std::nano>(elapsed).count() / hops;
    const double plain = plainNanosecondsPerHop(state.iterations(), data);
    state.counters["ns_per_hop"] = benchmark::Counter(hops, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["plain_ns_per_hop"] = plain;
    state.counters["graph_to_plain"] = graph / plain;
}

void BM_PlainCallChain(benchmark::State& state)
{
    SPlainChain chain;
    const CNodeDataPtr data(new CItem);
    for (auto _ : state) {
        chain.run(data);
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_hop"] = benchmark::Counter(double(state.iterations() * kHops),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_GraphChain);
BENCHMARK(BM_PlainCallChain);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
