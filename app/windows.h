// Tells the registry how to make each window of the program.
#pragma once

#include "frame/app_context.h"

namespace corvanta {

void register_windows(app_context& context);

} // namespace corvanta
