// The model-view matrix calls of Draw.h. A copy of the matrix is kept on the CPU, so that drawing code can read
// the current matrix without asking GL, and so that node transforms can be checked without a GL context.
#include <GLES/gl.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/Draw.h"

namespace engine::gl {

namespace {
using Matrix = std::array<float, 16>;  // column-major, as GL takes it

constexpr Matrix kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

struct MatrixStack {
    Matrix current = kIdentity;
    std::vector<Matrix> saved;
};

MatrixStack& stack() {
    static MatrixStack s;
    return s;
}

// current = current x m
void postMultiply(const Matrix& m) {
    Matrix& c = stack().current;
    Matrix r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += c[k * 4 + row] * m[col * 4 + k];
            r[col * 4 + row] = sum;
        }
    }
    c = r;
}

Matrix fromAffine(const AffineTransform& t) {
    return Matrix{t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
}
}  // namespace

void pushMatrix() {
    stack().saved.push_back(stack().current);
    glPushMatrix();
}

void popMatrix() {
    if (stack().saved.empty()) return;
    stack().current = stack().saved.back();
    stack().saved.pop_back();
    glPopMatrix();
}

void loadIdentity() {
    stack().current = kIdentity;
    stack().saved.clear();
    glLoadIdentity();
}

void translate(float x, float y, float z) {
    postMultiply(Matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1});
    glTranslatef(x, y, z);
}

void rotate(float degrees) {
    const float radians = degrees * 3.14159265358979f / 180.0f;
    const float s = std::sin(radians), c = std::cos(radians);
    postMultiply(Matrix{c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    glRotatef(degrees, 0, 0, 1);
}

void scale(float x, float y, float z) {
    postMultiply(Matrix{x, 0, 0, 0, 0, y, 0, 0, 0, 0, z, 0, 0, 0, 0, 1});
    glScalef(x, y, z);
}

void multiply(const AffineTransform& transform) {
    const Matrix m = fromAffine(transform);
    postMultiply(m);
    glMultMatrixf(m.data());
}

const float* currentMatrix() {
    return stack().current.data();
}

AffineTransform currentTransform() {
    const Matrix& m = stack().current;
    return AffineTransform{.a = m[0], .b = m[1], .c = m[4], .d = m[5], .tx = m[12], .ty = m[13]};
}

}  // namespace engine::gl
