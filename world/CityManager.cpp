#include "world/CityManager.h"

Ref<GameObject> MakeCityManager() {
    Ref<GameObject> object = GameObject::Create("CityManager");
    object->AddComponent<CityManager>();
    return object;
}
