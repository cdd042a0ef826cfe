/*
 * Turns its object about the z axis while start is set; the registered messages switch that flag.
 */
#include "foundation/ui/ProgressBar.h"

#include "engine/core/time.h"

void ProgressBar::RegisterMessages(engine::MessageTable& t) {
    t.Add("InitStart", &ProgressBar::InitStart);
    t.Add("ReStart", &ProgressBar::ReStart);
    t.Add("Stop", &ProgressBar::Stop);
    t.Add("Finish", &ProgressBar::Finish);
}

void ProgressBar::OnFrame() {
    if (!start) return;
    engine::Vector3 e = transform().localEulerAngles();
    // Scaled by frame time: 0.02 seconds adds -7.2 degrees.
    e.z += SPEED * 360.0f * engine::Time::deltaTime();
    transform().SetLocalEulerAngles(e);
}
