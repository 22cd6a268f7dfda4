#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/rotation.h"
#include "engine/core/scalar.h"
#include "engine/core/vector.h"
