#pragma once

// What nearly every component needs. Physics, drawing, sound and the interface are included by name.
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/tween.h"
