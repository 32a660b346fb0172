#include "rooms/framework/room_host.h"
