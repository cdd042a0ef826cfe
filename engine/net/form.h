#pragma once
// The fields of a form POST, in the order they were added; a name may repeat.
#include <string>
#include <utility>
#include <vector>

namespace engine::net {

struct FormField {
    std::string name;
    std::string value;
    friend bool operator==(const FormField&, const FormField&) = default;
};

class Form {
public:
    Form() = default;
    Form(std::initializer_list<FormField> fields) : fields_(fields) {}

    void AddField(std::string name, std::string value) { fields_.push_back({std::move(name), std::move(value)}); }
    const std::vector<FormField>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

    // The body as application/x-www-form-urlencoded (UTF-8).
    std::string Encode() const;

private:
    std::vector<FormField> fields_;
};

}  // namespace engine::net
