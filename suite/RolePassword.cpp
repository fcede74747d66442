/*
 * Derives a salted, iterated hash from a role password and later checks a password against the
 * stored text. The stored text carries scheme, iteration count and salt, so checking repeats the
 * derivation with those values and compares the two encoded texts.
 */
#include "suite/RolePassword.h"

#include <QByteArray>
#include <QList>
#include <QMessageAuthenticationCode>

#include <sqlite3.h>

namespace suite {
namespace {

// Applies to new hashes only; stored ones are checked with the count they carry, so changing it
// leaves them valid.
constexpr int kIterations = 100000;
constexpr const char* kScheme = "pbkdf2-sha256";

// PBKDF2-HMAC-SHA256 with a single output block (RFC 8018).
QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    // The block number, 1 as four big-endian bytes, follows the salt. One block suffices because
    // the key is as long as a SHA-256 digest, 32 bytes.
    const QByteArray firstBlock = salt + QByteArray::fromHex("00000001");
    QByteArray u = QMessageAuthenticationCode::hash(firstBlock, password, QCryptographicHash::Sha256);
    QByteArray key = u;
    // Starts at 1 because the first round is already in key; each further digest feeds the next
    // and is XORed in.
    for (int i = 1; i < iterations; ++i) {
        u = QMessageAuthenticationCode::hash(u, password, QCryptographicHash::Sha256);
        for (int b = 0; b < key.size(); ++b)
            key[b] = static_cast<char>(key[b] ^ u[b]);
    }
    return key;
}

QByteArray randomSalt()
{
    QByteArray salt(16, '\0');
    sqlite3_randomness(static_cast<int>(salt.size()), salt.data());
    return salt;
}

std::string encode(int iterations, const QByteArray& salt, const QByteArray& key)
{
    return std::string(kScheme) + "$" + std::to_string(iterations) + "$" + salt.toHex().toStdString() + "$"
           + key.toHex().toStdString();
}

} // namespace

std::string hashRolePassword(const std::string& password)
{
    const QByteArray salt = randomSalt();
    return encode(kIterations, salt, pbkdf2(QByteArray::fromStdString(password), salt, kIterations));
}

bool rolePasswordMatches(const std::string& stored, const std::string& password)
{
    const QList<QByteArray> parts = QByteArray::fromStdString(stored).split('$');
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool valid = false;
    const int iterations = parts[1].toInt(&valid);
    // A count that is not a number, or is below 1, is a mismatch and not an error.
    if (!valid || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2]);
    // Comparing the whole encoding also ties the result to its exact spelling: toHex writes lower
    // case, so a stored text with upper-case hex does not match.
    return encode(iterations, salt, pbkdf2(QByteArray::fromStdString(password), salt, iterations)) == stored;
}

} // namespace suite
