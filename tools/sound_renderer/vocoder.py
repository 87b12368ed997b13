"""Turns frames of vocal-tract shape and pitch into a voice."""

import numpy as np

import dsp

FRAME = 0.005  # seconds

# The voice model's own sampling rate and frequency warping.
MODEL_RATE = 32000
MODEL_WARP = 0.45

PULSE = 2048  # samples


def _log_gains(cepstra, frequencies, formant_scale):
    """The tract's response, as a table of frequencies by frames."""
    angle = np.minimum(2 * np.pi * frequencies / formant_scale / MODEL_RATE, np.pi)
    warped = angle + 2 * np.arctan2(MODEL_WARP * np.sin(angle), 1 - MODEL_WARP * np.cos(angle))
    top_end = -0.5 * np.log1p((frequencies / 10000) ** 12)
    return np.cos(np.outer(warped, np.arange(cepstra.shape[1]))) @ cepstra.T + top_end[:, None]


def _breath_share(frequencies, breath):
    """The share of a voiced sound's power that is air. Without it the top octaves buzz."""
    frequencies = np.maximum(frequencies, 1)
    breathy = breath / (1 + (1500 / frequencies) ** 2)
    return breathy + (0.9 - breathy) / (1 + (6000 / frequencies) ** 5)


def _minimum_phase(log_gains):
    cepstrum = np.fft.irfft(log_gains)
    cepstrum[1 : PULSE // 2] *= 2
    cepstrum[PULSE // 2 + 1 :] = 0
    return np.exp(np.fft.rfft(cepstrum))


def _pulses(cepstra, pitch, voiced, formant_scale, breath):
    length = dsp.count(len(pitch) * FRAME)
    frame_of_sample = np.arange(length) / dsp.RATE / FRAME
    cycles = np.cumsum(np.interp(frame_of_sample, np.arange(len(pitch)), pitch)) / dsp.RATE
    frequencies = np.fft.rfftfreq(PULSE, 1 / dsp.RATE)
    log_gains = _log_gains(cepstra, frequencies, formant_scale)
    log_gains += 0.5 * np.log(1 - _breath_share(frequencies, breath))[:, None]

    lead = 32  # samples of room for the ripple before a pulse that falls between two samples
    samples = np.zeros(lead + length + PULSE)
    for position in np.interp(np.arange(1, cycles[-1]), cycles, np.arange(length)):
        start = int(position)
        frame, blend = divmod(min(frame_of_sample[start], len(pitch) - 1.001), 1)
        frame = int(frame)
        if voiced[frame + round(blend)]:
            response = _minimum_phase(log_gains[:, frame : frame + 2] @ (1 - blend, blend))
            delay = np.exp(-2j * np.pi * frequencies * (lead + position - start) / dsp.RATE)
            strength = np.sqrt(dsp.RATE / pitch[frame])
            samples[start : start + PULSE] += strength * np.fft.irfft(response * delay)
    return samples[lead : lead + length]


def evened(cepstra, amount):
    """Raises the weak frames by a share of their gap to the strongest; pauses stay quiet."""
    gains = np.exp(_log_gains(cepstra, np.linspace(200, 8000, 256), 1))
    level = np.log(np.linalg.norm(gains, axis=0))
    gap = level.max() - level  # nepers
    raised = cepstra.copy()
    raised[:, 0] += amount * np.interp(gap, (0, 3, 5), (0, 3, 0))
    return raised


def synthesise(cepstra, pitch, voiced, formant_scale=1.0, breath=0.002):
    """One row of mel-cepstra, one pitch and one voicing flag for each frame.

    A `formant_scale` above 1 shortens the vocal tract, as in a child.
    """

    def air_gains(frequencies, moments):
        frames = np.minimum(np.round(moments / FRAME).astype(int), len(pitch) - 1)
        share = np.where(voiced[frames], _breath_share(frequencies, breath)[:, None], 1)
        return np.exp(_log_gains(cepstra[frames], frequencies, formant_scale)) * np.sqrt(share)

    pulses = _pulses(cepstra, pitch, voiced, formant_scale, breath)
    voice = pulses + dsp.noise_through(len(pulses), air_gains)
    return dsp.faded(dsp.filtered(voice, dsp.band(110, 16000)), 0.005, 0.03)
