#pragma once
// The run-long Android objects of the first scene: the two Android managers with the back key, the
// menu key's exit dialog, the native dialog manager and the plug-in's command bridge.
namespace scenes {

void BuildAndroidObjects();

}  // namespace scenes
