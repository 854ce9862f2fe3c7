/*
 * Measures the frame rate with one object hidden at a time and writes the results as JSON.
 * OnFirstFrame queues the root and starts Test, a coroutine that queues the object's children,
 * hides it, samples frames and restores it. NextTest then starts a Test for the new front of the
 * queue, or calls Save once the queue is empty. The front entry is the object under test and stays
 * there until NextTest removes it, so the count of tests left includes the running one.
 */
#include "morvana/render/quality/DetectHeavyObject.h"

#include "engine/base/Files.h"
#include "engine/device/Device.h"

using namespace Engine;

namespace Morvana {

std::string DetectHeavyObject::ReportPath() {
    return Device::Current().folders.temporary + "/FpsTest.txt";
}

std::string DetectHeavyObject::ParentNameOf(const Object& object) {
    std::string names;
    // Walking upwards, each name is put in front: an object under B under A yields "A/B/". An
    // object without a parent yields an empty string.
    for (const Object* parent = object.Parent(); parent; parent = parent->Parent())
        names.insert(0, parent->Name() + "/");
    return names;
}

void DetectHeavyObject::OnFirstFrame() {
    Log::Info("Fps test report : {}", ReportPath());
    mReport = {};
    mQueue.clear();
    // Without a root the method ends just below, with an empty queue and IsSaved still false.
    mSaved = false;
    if (!root)
        return Log::Warning("{}: there is no hierarchy to test", Address());
    mQueue.push_back(root);
    Start(Test(root));
}

void DetectHeavyObject::OnFrame() {
    if (coroutineLeftLabel)
        coroutineLeftLabel->SetText(fmt::format("{} left", mQueue.size()));
}

Routine DetectHeavyObject::Test(Ref<Object> tested) {
    // Children join before the first wait, so they are still tested if their parent is gone by the
    // next frame. Adding them at the back is what makes the order breadth first.
    if (tested)
        for (Object* child : tested->Children())
            mQueue.emplace_back(child);
    AWAIT(Wait::NextFrame());
    // The object may have been destroyed while it queued or during the wait. It then gets no
    // record, but the queue must still move on.
    if (!tested) {
        NextTest();
        co_return;
    }

    ObjectData record{tested->Name(), ParentNameOf(*tested)};
    // An object that was hidden already is measured hidden, and stays so.
    const bool wasActive = tested->IsActive();
    tested->SetActive(false);
    // The smoothed frame time still carries frames from before the change, so sampling waits for
    // it to settle.
    AWAIT(Wait::Seconds(kSettleSeconds));

    double sum = 0;
    int count = 0;
    for (float elapsed = 0; elapsed < fpsTestDuration;) {
        elapsed += Time::Delta();
        // The cast drops the fraction: a smoothed frame of 0.017 s counts as 58.
        const int fps = int(1 / Time::SmoothedDelta());
        sum += fps;
        ++count;
        record.fpsMax = std::max(record.fpsMax, float(fps));
        record.fpsMin = std::min(record.fpsMin, float(fps));
        AWAIT(Wait::NextFrame());
    }
    // With a duration of zero or less the loop takes no sample, and the average is 0 instead of a
    // division by zero.
    record.fpsAverage = count > 0 ? float(sum / count) : 0;
    // Checked again, as the object may have vanished during the measurement; its record is kept
    // because names were copied beforehand. Restoring comes before NextTest so that the next
    // object is measured with this one back.
    if (tested)
        tested->SetActive(wasActive);
    // Must precede NextTest, which writes the report at once when this was the last object.
    mReport.objectDatas.push_back(std::move(record));
    NextTest();
}

void DetectHeavyObject::NextTest() {
    mQueue.pop_front();
    if (mQueue.empty())
        return Save();
    Log::Info("{} left", mQueue.size());
    Start(Test(mQueue.front()));
}

void DetectHeavyObject::Save() {
    Log::Info("+++++++++ SAVE DATA");
    const std::string path = ReportPath();
    try {
        Files::Write(path, mReport.ToJson().DumpIndented());
    } catch (const std::exception& failure) {
        // After a failed write IsSaved stays false and nothing is offered for sharing.
        return Log::Error("Cannot write the frame-rate report {}: {}", path, failure.what());
    }
    mSaved = true;
    // The path is copied into the callback, which runs after this method has returned; the
    // document behaviour is checked at that later moment.
    CallAfter(2, [this, path] {
        Log::Info("+++++++++ OPEN DOC");
        if (vornDocumentBehaviour)
            vornDocumentBehaviour->ShareDocument(path);
    });
}

Json DetectHeavyObject::FpsTestData::ToJson() const {
    Json list = Json::Array();
    // Follows the order of the records. With no records the report still carries an empty array.
    for (const ObjectData& data : objectDatas) {
        Json item;
        item.Set("name", data.name);
        item.Set("parentName", data.parentName);
        item.Set("fpsAverage", data.fpsAverage);
        item.Set("fpsMin", data.fpsMin);
        item.Set("fpsMax", data.fpsMax);
        list.Append(std::move(item));
    }
    Json report;
    report.Set("objectDatas", std::move(list));
    return report;
}

void DetectHeavyObject::ObjectData::Describe(Type<ObjectData>& type) {
    type.Setting("name", &ObjectData::name)
        .Setting("parentName", &ObjectData::parentName)
        .Setting("fpsAverage", &ObjectData::fpsAverage)
        .Setting("fpsMin", &ObjectData::fpsMin)
        .Setting("fpsMax", &ObjectData::fpsMax);
}

void DetectHeavyObject::FpsTestData::Describe(Type<FpsTestData>& type) {
    type.Setting("objectDatas", &FpsTestData::objectDatas);
}

void DetectHeavyObject::Describe(Type<DetectHeavyObject>& type) {
    type.Setting("root", &DetectHeavyObject::root)
        .Setting("fpsTestDuration", &DetectHeavyObject::fpsTestDuration)
        .Setting("coroutineLeftLabel", &DetectHeavyObject::coroutineLeftLabel)
        .Setting("vornDocumentBehaviour", &DetectHeavyObject::vornDocumentBehaviour)
        .Property("TestsLeft", &DetectHeavyObject::TestsLeft)
        .Property("IsSaved", &DetectHeavyObject::IsSaved);
}

} // namespace Morvana
