#include "engine/render/Window.h"

#include <algorithm>
#include <optional>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/input/detail/SdlPointerEvents.h"
#include "engine/render/WindowSignals.h"
#include "engine/render/gl/GpuTextures.h"

namespace qx {
namespace {

Window* openWindow = nullptr;
uint64_t nextContextId = 1;

// Multisampling where the driver has it; a driver without it still gets a plain context.
SDL_Window* CreateSdlWindow(const WindowOptions& options, int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.width, options.height, flags);
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  uint64_t contextId = 0;
  bool vsync = false;
  WindowLifecycle lifecycle;

  void UpdateScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
  }

  ~Impl() {
    if (context) {
      // GL objects die with the context; caches must not hand out their names afterwards.
      detail::ForgetAllGpuTextures();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_EnableScreenSaver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  if (openWindow) return MakeError("cannot open a window: one is already open");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return MakeError(std::string("cannot open a window: ") + SDL_GetError());
  }
  auto impl = std::make_unique<Impl>();
  for (int samples : {4, 0}) {
    impl->window = CreateSdlWindow(options, samples);
    if (!impl->window) continue;
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context) break;
    SDL_DestroyWindow(impl->window);
    impl->window = nullptr;
  }
  if (!impl->window || !impl->context) {
    return MakeError(std::string("cannot make an OpenGL 3.3 context (video driver \"") +
                     (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none") +
                     "\"): " + SDL_GetError());
  }
  if (epoxy_gl_version() < 33) {
    return MakeError("cannot make an OpenGL 3.3 context: the driver gives OpenGL " +
                     std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10));
  }
  impl->contextId = nextContextId++;
  impl->vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!impl->vsync) SDL_GL_SetSwapInterval(0);
  SDL_DisableScreenSaver();
  impl->UpdateScreenSize();
  auto window = std::unique_ptr<Window>(new Window(std::move(impl)));
  openWindow = window.get();
  return window;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Window::~Window() {
  if (openWindow == this) openWindow = nullptr;
}

Window* Window::Current() { return openWindow; }

bool Window::vsync() const { return impl_->vsync; }
bool Window::minimized() const { return impl_->lifecycle.minimized(); }
bool Window::focused() const { return impl_->lifecycle.focused(); }
uint64_t Window::contextId() const { return impl_->contextId; }

std::string Window::rendererName() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

namespace {

std::optional<WindowSignal> SignalOf(const SDL_Event& event, SDL_Window* window) {
  if (event.type == SDL_QUIT) return WindowSignal::CloseRequested;
  if (event.type != SDL_WINDOWEVENT || event.window.windowID != SDL_GetWindowID(window)) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      return WindowSignal::CloseRequested;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowSignal::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowSignal::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowSignal::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowSignal::Restored;
    default:
      return std::nullopt;
  }
}

// F11, or Alt+Enter, as desktop games do.
bool IsFullscreenToggle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 ||
         ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT));
}

}  // namespace

void Window::PumpEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    FeedPointerFromSdl(event, impl_->window);
    if (IsFullscreenToggle(event)) {
      const bool fullscreen = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(impl_->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      impl_->UpdateScreenSize();
    } else if (const auto signal = SignalOf(event, impl_->window)) {
      impl_->lifecycle.Apply(*signal, engine);
    }
  }
}

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

RgbaImage Window::ReadPixels() const {
  RgbaImage image;
  image.width = Screen::width();
  image.height = Screen::height();
  std::vector<uint8_t> bottomUp(static_cast<size_t>(image.width) * image.height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  const size_t rowBytes = static_cast<size_t>(image.width) * 4;
  for (int row = 0; row < image.height; ++row) {
    std::copy_n(bottomUp.data() + rowBytes * static_cast<size_t>(image.height - 1 - row), rowBytes,
                image.rgba.data() + rowBytes * static_cast<size_t>(row));
  }
  // What blending left in the alpha channel is not part of the picture.
  for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) image.rgba[alpha] = 255;
  return image;
}

}  // namespace qx
