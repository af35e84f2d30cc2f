/*
 * Turns a tree of look nodes into the JSON text of a template. TemplateText writes the outer
 * object and hands the root to Write, which appends one node to a shared output string and calls
 * itself for the children, so the text comes out depth first. Values equal to a node's defaults
 * are left out, which keeps the files short.
 */
#include "tools/lookgen/LookNode.h"

#include "tools/lookgen/Numbers.h"
#include "tools/lookgen/Palette.h"

namespace lookgen {
namespace {

using engine::Vector3;

// Adds no escapes, so the text passed in must hold no quotes, backslashes or control characters.
std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// The opening brace goes wherever the output stands, while indent is used for the closing one; the
// fields sit two spaces deeper. Every optional part starts with its own comma, which works because
// the name is always written first.
void Write(const LookNode& node, const std::string& indent, std::string& out) {
    const std::string in = indent + "  ";
    out += "{\n" + in + "\"name\": " + Quote(node.name);
    std::string transform;
    if (node.position != Vector3::zero)
        transform += "\"position\": " + List(node.position);
    // The comma depends on what is already there: a node with only a scale gives {"scale": [...]},
    // and one with position and scale gets a single comma between them.
    if (node.rotation != Vector3::zero)
        transform += std::string(transform.empty() ? "" : ", ") + "\"rotation\": " + List(node.rotation);
    if (node.scale != Vector3::one)
        transform += std::string(transform.empty() ? "" : ", ") + "\"scale\": " + List(node.scale);
    if (!transform.empty())
        out += ",\n" + in + "\"transform\": {" + transform + "}";
    // Collected before writing, so that a node with no components gets no "components" key and the
    // last entry gets no comma.
    std::vector<std::string> components;
    if (!node.shape.empty()) {
        components.push_back("{\"type\": \"engine::MeshFilter\", \"fields\": {\"mesh\": {\"builtin\": " +
                             Quote(node.shape) + "}}}");
        components.push_back(
            "{\"type\": \"engine::MeshRenderer\", \"fields\": {\"materials\": [{\"asset\": " +
            Quote(PaintAsset(node.paint)) + "}]}}");
    }
    if (node.spin != 0.0f)
        components.push_back("{\"type\": \"game::Rotate\", \"fields\": {\"axis\": [0, 1, 0], \"rate\": " +
                             Number(node.spin) + "}}");
    if (node.spinner)
        components.push_back(
            "{\"type\": \"game::RotateObject\", \"fields\": {\"axis\": " + List(node.spinnerAxis) + "}}");
    if (!components.empty()) {
        out += ",\n" + in + "\"components\": [\n";
        for (size_t i = 0; i < components.size(); ++i)
            out += in + "  " + components[i] + (i + 1 < components.size() ? ",\n" : "\n");
        out += in + "]";
    }
    if (!node.children.empty()) {
        out += ",\n" + in + "\"children\": [";
        for (size_t i = 0; i < node.children.size(); ++i) {
            out += i ? ", " : "";
            Write(node.children[i], in, out);
        }
        out += "]";
    }
    out += "\n" + indent + "}";
}

}  // namespace

std::string TemplateText(const LookNode& root) {
    std::string out = "{\n  \"root\": ";
    Write(root, "  ", out);
    return out + "\n}\n";
}

}  // namespace lookgen
