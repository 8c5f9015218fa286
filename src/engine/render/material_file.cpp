/*
 * Turns a JSON file into a Material. Read parses the text, Build creates the material on its
 * shader, and ReadProperties matches each key with a declared property. Most problems are gathered
 * in the LoadContext, so that one AssetError can report them together. A file that is not an
 * object, or a shader that cannot be found, ends the load at once.
 */
#include "engine/render/material_file.h"

#include "engine/render/asset_path.h"
#include "engine/scene/assets.h"
#include "engine/scene/field_readers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {
std::shared_ptr<Texture> ReadTexture(const ContentValue& value, LoadContext& context) {
    std::string path;
    // Colour images are the default; data such as a lightmap has to ask for "srgb": false through
    // the object form.
    bool srgb = true;
    if (value.IsObject()) {
        for (const std::string& key : value.Keys())
            if (key != "texture" && key != "srgb") context.Error(fmt::format("'{}' is not a texture setting", key));
        ReadValue(value.Get("texture"), path, context);
        if (value.Has("srgb")) ReadValue(value.Get("srgb"), srgb, context);
    } else if (!ReadValue(value, path, context)) {
        return nullptr;
    }
    try {
        return Texture::Load(AssetPath::FromContent(path, "texture").string(), srgb);
    } catch (const AssetError& error) {
        // Catching the error here lets the remaining properties be checked too. The null result
        // makes ReadProperty leave the slot unset.
        context.Error(error.what());
        return nullptr;
    }
}

void ReadProperty(Material& material, const ShaderProperty& property, const ContentValue& value, LoadContext& context) {
    FieldScope scope(context, property.name);
    Vec4 vector{0};
    Color color;
    float number = 0;
    // The setter is chosen by the declared type, so Slot accepts it. A value that cannot be read
    // leaves the default in place.
    switch (property.type) {
        case PropertyType::Float:
            if (ReadValue(value, number, context)) material.SetFloat(property.name, number);
            break;
        case PropertyType::Vector:
            if (ReadValue(value, vector, context)) material.SetVector(property.name, vector);
            break;
        case PropertyType::Color:
            if (ReadValue(value, color, context)) material.SetColor(property.name, color);
            break;
        case PropertyType::Texture:
            if (auto texture = ReadTexture(value, context)) material.SetTexture(property.name, std::move(texture));
            break;
    }
}

void ReadProperties(Material& material, const ContentValue& properties, LoadContext& context) {
    FieldScope scope(context, "properties");
    if (!properties.IsObject()) {
        // Null is accepted without an error, so a material may do without properties and keep the
        // shader's defaults.
        if (!properties.IsNull()) context.Error("expected an object of property values");
        return;
    }
    const auto& declared = material.GetShader()->Properties();
    // The loop follows the file's keys, not the shader's list, which is how a misspelt name gets
    // reported.
    for (const std::string& name : properties.Keys()) {
        const auto found = std::find_if(declared.begin(), declared.end(), [&](auto& p) { return p.name == name; });
        if (found == declared.end()) {
            context.Error(fmt::format("the shader \"{}\" has no property '{}'", material.GetShader()->Name(), name));
        } else {
            ReadProperty(material, *found, properties.Get(name), context);
        }
    }
}

std::shared_ptr<Material> Build(const std::string& path, const ContentValue& root, LoadContext& context) {
    // Unknown keys are reported but do not stop the build; Read rejects the material at the end.
    for (const std::string& key : root.Keys())
        if (key != "shader" && key != "properties" && key != "queue" && key != "instancing")
            context.Error(fmt::format("'{}' is not a material setting", key));
    std::string shader;
    if (!root.Has("shader") || !ReadValue(root.Get("shader"), shader, context)) {
        context.Error("a material names its shader");
        return nullptr;
    }
    // An AssetError for a missing shader is not caught here and passes straight through Read. The
    // content path becomes the material's name.
    auto material = Material::Create(shader, path);
    ReadProperties(*material, root.Get("properties"), context);
    int queue = material->RenderQueue();
    bool instancing = true;
    // The queue changes only when the file gives a readable one; otherwise the one taken from the
    // shader stays.
    if (root.Has("queue") && ReadValue(root.Get("queue"), queue, context)) material->SetRenderQueue(queue);
    if (root.Has("instancing") && ReadValue(root.Get("instancing"), instancing, context))
        material->SetEnableInstancing(instancing);
    return material;
}
}  // namespace

namespace MaterialFile {
std::shared_ptr<Material> Read(const std::string& path) {
    const std::string text = AssetPath::ReadText(AssetPath::FromContent(path, "material"), "material");
    std::string parseError;
    const ContentValue root = ContentValue::Parse(text, parseError);
    if (!root.IsObject())
        throw AssetError(
            fmt::format("material \"{}\" is not a JSON object{}", path, parseError.empty() ? "" : ": " + parseError));
    LoadContext context(path);
    auto material = Build(path, root, context);
    // This check comes before the return because Build can hand back a material even after errors,
    // and null only after reporting one.
    if (context.Failed()) {
        throw AssetError(fmt::format("{}", fmt::join(context.Errors(), "; ")));
    }
    return material;
}
}  // namespace MaterialFile
