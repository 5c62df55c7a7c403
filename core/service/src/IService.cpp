#include "Bureaux/IService.h"

namespace Core {
namespace Service {

IService::IService(QObject* parent) : QObject(parent) {}

} // namespace Service
} // namespace Core
