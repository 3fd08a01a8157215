// The platform services a window works with, handed in by the composition root.
#pragma once

#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "platform/picture_cache.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/shared_module.h"
#include "platform/sound.h"

namespace corvanta {

struct platform_services {
    sound_service& sound;
    message_box_service& messages;
    clock_service& clock;
    random_service& random;
    picture_cache& pictures;
    printer_service& printer;
};

} // namespace corvanta
