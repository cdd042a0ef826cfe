// pending: owned by i39m
#include "stage/StageIcon.h"

void StageIcon::SetStageData() {}
