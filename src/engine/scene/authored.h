// How a type lists its authored fields once, so that content can set them by name.
//
//     class RollingShutter : public Component {
//     public:
//         Ref<Transform> panel;
//         float distance = 0;
//         AUTHORED(RollingShutter, panel, distance)
//     };
//
// AUTHORED_EXTENDS(Type, Base, fields...) does the same for a type whose base has authored fields of its
// own, and AUTHORED_EXTENDS_WITH(Type, Base, Record, fields...) for one that also derives from a record;
// RECORD(Type, fields...) for a plain record inside a field; ENUM_NAMES(Type, values...) at namespace
// scope lets content name an enumeration's values.
#pragma once

#include <string_view>
#include <utility>

#define MARVOLK_PARENS ()
#define MARVOLK_EXPAND(...) MARVOLK_EXPAND4(MARVOLK_EXPAND4(MARVOLK_EXPAND4(MARVOLK_EXPAND4(__VA_ARGS__))))
#define MARVOLK_EXPAND4(...) MARVOLK_EXPAND3(MARVOLK_EXPAND3(MARVOLK_EXPAND3(MARVOLK_EXPAND3(__VA_ARGS__))))
#define MARVOLK_EXPAND3(...) MARVOLK_EXPAND2(MARVOLK_EXPAND2(MARVOLK_EXPAND2(MARVOLK_EXPAND2(__VA_ARGS__))))
#define MARVOLK_EXPAND2(...) MARVOLK_EXPAND1(MARVOLK_EXPAND1(MARVOLK_EXPAND1(MARVOLK_EXPAND1(__VA_ARGS__))))
#define MARVOLK_EXPAND1(...) __VA_ARGS__
/// Calls macro(fixed, item) for each item; up to 256 items.
#define MARVOLK_FOR_EACH(macro, fixed, ...) __VA_OPT__(MARVOLK_EXPAND(MARVOLK_FOR_EACH_STEP(macro, fixed, __VA_ARGS__)))
#define MARVOLK_FOR_EACH_STEP(macro, fixed, item, ...) \
    macro(fixed, item) __VA_OPT__(MARVOLK_FOR_EACH_AGAIN MARVOLK_PARENS(macro, fixed, __VA_ARGS__))
#define MARVOLK_FOR_EACH_AGAIN() MARVOLK_FOR_EACH_STEP

#define MARVOLK_FIELD(Type, name) visit(#name, &Type::name);
#define MARVOLK_ENUM_VALUE(Type, name) {#name, Type::name},

#define AUTHORED(Type, ...)                                              \
public:                                                                  \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return #Type; }         \
    template <typename Visitor>                                          \
    static void DescribeFields([[maybe_unused]] Visitor& visit) {        \
        MARVOLK_FOR_EACH(MARVOLK_FIELD, Type, __VA_ARGS__)               \
    }

#define AUTHORED_EXTENDS(Type, Base, ...)                                \
public:                                                                  \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return #Type; }         \
    template <typename Visitor>                                          \
    static void DescribeFields([[maybe_unused]] Visitor& visit) {        \
        Base::DescribeFields(visit);                                     \
        MARVOLK_FOR_EACH(MARVOLK_FIELD, Type, __VA_ARGS__)               \
    }

/// As AUTHORED_EXTENDS, for a type that also takes the fields of a plain record it derives from, such as
/// the settings of features it does not perform, kept out of its working fields.
#define AUTHORED_EXTENDS_WITH(Type, Base, Record, ...)                   \
public:                                                                  \
    static constexpr std::string_view StaticTypeName() { return #Type; } \
    std::string_view TypeName() const override { return #Type; }         \
    template <typename Visitor>                                          \
    static void DescribeFields([[maybe_unused]] Visitor& visit) {        \
        Base::DescribeFields(visit);                                     \
        Record::DescribeFields(visit);                                   \
        MARVOLK_FOR_EACH(MARVOLK_FIELD, Type, __VA_ARGS__)               \
    }

#define RECORD(Type, ...)                                         \
    template <typename Visitor>                                   \
    static void DescribeFields([[maybe_unused]] Visitor& visit) { \
        MARVOLK_FOR_EACH(MARVOLK_FIELD, Type, __VA_ARGS__)        \
    }

/// The names by which content may give the values of an enumeration.
template <typename E>
struct EnumNames;

#define ENUM_NAMES(Type, ...)                                           \
    template <>                                                         \
    struct EnumNames<Type> {                                            \
        static constexpr std::pair<std::string_view, Type> Values[] = { \
            MARVOLK_FOR_EACH(MARVOLK_ENUM_VALUE, Type, __VA_ARGS__)};   \
    };
