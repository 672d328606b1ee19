// The bubbles and gauges shown over characters and furniture: a state bubble over a character, the progress
// gauge over a fitting room in use and the sewing gauge over a clerk at the machine.
#pragma once

#include "characters/bubbles/CStateBalloon.h"
#include "characters/bubbles/CStateGauges.h"
