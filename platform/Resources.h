#pragma once
// The pictures, sounds and animations embedded in the program file, found by name and
// type with the name matched without regard to case ("WClick" finds WCLICK).
#include <QByteArray>
#include <QString>

enum class ResourceType { RawData, Jpeg, Gif };

// The bytes of the resource, or an empty array when there is none of that name and type.
QByteArray loadResource(const QString& name, ResourceType type = ResourceType::RawData);
bool resourceExists(const QString& name, ResourceType type = ResourceType::RawData);
