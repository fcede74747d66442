#include "suite/RolePassword.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <sqlite3.h>

namespace suite {
namespace {

std::string digest(const std::string& salt, const std::string& password)
{
    const QByteArray input = QByteArray::fromStdString(salt + password);
    return QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string randomSalt()
{
    unsigned char bytes[16];
    sqlite3_randomness(sizeof bytes, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex().toStdString();
}

} // namespace

std::string hashRolePassword(const std::string& password)
{
    const std::string salt = randomSalt();
    return salt + "$" + digest(salt, password);
}

bool rolePasswordMatches(const std::string& stored, const std::string& password)
{
    const auto separator = stored.find('$');
    if (separator == std::string::npos)
        return false;
    const std::string salt = stored.substr(0, separator);
    return stored.substr(separator + 1) == digest(salt, password);
}

} // namespace suite
