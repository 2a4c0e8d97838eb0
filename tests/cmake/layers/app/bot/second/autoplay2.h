#pragma once
#include "app/bot/pointer_bot.h"
#include "content/second/hand_scene.h"
#include "app/bot/live/autoplay.h"  // violation
