#pragma once

#include "engine/ui/text/Label.h"
#include "morvana/plugins/document/VornDocumentBehaviour.h"

#include <deque>

namespace Morvana {

/// Finds which parts of a scene cost the most frame time: hides each object of a hierarchy in turn, breadth first,
/// measures the frame rate meanwhile, and writes the figures to a report that it offers for sharing. It must not lie
/// within the hierarchy that it tests.
class DetectHeavyObject : public Engine::Component {
public:
    /// The figures of one hidden object.
    struct ObjectData {
        std::string name;
        /// Its ancestors from the top-most down, each followed by "/".
        std::string parentName;
        float fpsAverage = 0;
        float fpsMin = 100;
        float fpsMax = 0;

        static void Describe(Engine::Type<ObjectData>& type);
    };

    /// In the order in which the tests finished.
    struct FpsTestData {
        std::vector<ObjectData> objectDatas;

        Engine::Json ToJson() const;
        static void Describe(Engine::Type<FpsTestData>& type);
    };

    /// Seconds waited after hiding an object, before measuring.
    static constexpr float kSettleSeconds = 1;

    Engine::Ref<Engine::Object> root;
    /// Seconds of measure per object.
    float fpsTestDuration = 15;
    /// Shows how many tests are left.
    Engine::Ref<Engine::Label> coroutineLeftLabel;
    Engine::Ref<VornDocumentBehaviour> vornDocumentBehaviour;

    static std::string ReportPath();
    static std::string ParentNameOf(const Engine::Object& object);
    const FpsTestData& Report() const { return mReport; }
    int TestsLeft() const { return int(mQueue.size()); }
    /// Whether the report has been written.
    bool IsSaved() const { return mSaved; }

    static void Describe(Engine::Type<DetectHeavyObject>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    Engine::Routine Test(Engine::Ref<Engine::Object> tested);
    void NextTest();
    void Save();

    std::deque<Engine::Ref<Engine::Object>> mQueue;
    FpsTestData mReport;
    bool mSaved = false;
};

} // namespace Morvana
