#pragma once

namespace ks::foundation {

/// How a `T` lies in a file. Specialise it once, and the file store can describe, write and read a `T`:
///
///     template <>
///     struct Stored<Trophy> {
///       using Base = Prize;  // If it has a stored base.
///       static constexpr const char* kName = "Trophy";
///       static constexpr const char* kLibrary = kGameLibrary;
///       static void Fields(auto& trophy, auto& field) {
///         field("year", trophy.year);
///         field("_shine", trophy.shine_, kProtected);
///       }
///     };
///
/// A field is a number, flag, text, stored enumeration, stored class, a vector of those classes, or a
/// shared_ptr to one, which no file may leave out. An enumeration needs only the name and the library.
template <class T>
struct Stored;

inline constexpr const char* kGameLibrary = "Kickstand.Game";
inline constexpr const char* kFrameworkLibrary = "Kickstand.Framework";

}  // namespace ks::foundation
