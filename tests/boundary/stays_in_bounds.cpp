// What a scene may include: the platform's interfaces, the application's and the scenes'.
#include "app/Globals.h"
#include "platform/Director.h"
#include "platform/Sprite.h"
#include "scenes/HelloWorld.h"
